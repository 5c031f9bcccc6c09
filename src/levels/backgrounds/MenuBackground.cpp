#include "levels/backgrounds/MenuBackground.h"

#include "Utils.h"
#include "interfaces/ScreenTiles.h"

MenuBackground::MenuBackground() {
    layer_.touchable = false;
    layer_.emplaceChild<ScreenTiles>("background_panel_2", /*spareRows=*/1);
}

void MenuBackground::update() {
    layer_.x -= 1;  // A device pixel, so the drift is smoother than the pixel art.
    if (layer_.x <= -ScreenTiles::STEP * Utils::GFX_SCALE) layer_.x = 0;
}
