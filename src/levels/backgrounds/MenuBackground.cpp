#include "levels/backgrounds/MenuBackground.h"

#include "TextureManager.h"
#include "Utils.h"
#include "platform/display/Image.h"

namespace {

constexpr int STEP = 64;

}  // namespace

MenuBackground::MenuBackground() {
    layer_.setScale(Utils::GFX_SCALE);
    layer_.touchable = false;
    const platform::Texture& tile = TextureManager::hudTextureAtlas.getTexture("background_panel_2");
    for (int row = 0; row < Utils::HEIGHT / STEP + 2; ++row) {
        for (int column = 0; column < Utils::WIDTH / STEP + 2; ++column) {
            layer_.emplaceChild<platform::Image>(tile).setPosition(column * STEP, row * STEP);
        }
    }
    Utils::rootMovie->addChild(layer_);
}

void MenuBackground::update() {
    layer_.x -= 1;  // A device pixel, so the drift is smoother than the pixel art.
    if (layer_.x <= -STEP * Utils::GFX_SCALE) layer_.x = 0;
}
