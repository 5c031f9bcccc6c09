/*
 * Draws a tab's raised and pressed looks into two render textures that the button keeps for its
 * whole life. When a texture asks to be restored, `restore` only sets a flag, and `update` draws
 * both again later, so the owner must go on calling `update`.
 */
#include "interfaces/buttons/TabButton.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kRedrawDelay = 10;     // Resets come in bursts: wait for the last one.
constexpr double kIconShare = 0.33;  // Of the free height, above the icon.

}  // namespace

TabButton::TabButton(std::string_view icon, int tabWidth, int tabHeight, std::string_view colorWord)
    : WIDTH(tabWidth),
      HEIGHT(tabHeight),
      iconString(icon),
      color(colorWord),
      upTexture(WIDTH, HEIGHT),
      downTexture(WIDTH, HEIGHT) {
    composeLooks();
    setStates(upTexture.texture(), downTexture.texture());
    for (auto* look : {&upTexture, &downTexture}) look->onRestore(*Utils::rootStage, [this] { restore(); });
}

void TabButton::update() {
    // The count moves only while the flag is set, and each reset puts it back to 0. Ten calls then
    // pass, and the eleventh finds 10 and redraws.
    if (!REDRAW_FLAG || redraw_delay++ < kRedrawDelay) return;
    REDRAW_FLAG = false;
    redraw_delay = -1;
    composeLooks();
}

void TabButton::composeLooks() {
    compose(upTexture, "");
    compose(downTexture, "_pressed");
}

void TabButton::compose(platform::RenderTexture& look, const std::string& suffix) const {
    const auto piece = [&](int number) -> const platform::Texture& {
        return hudPicture("tab_button_" + color + "_part_" + std::to_string(number) + suffix);
    };
    const double across = static_cast<double>(WIDTH - DOUBLE_UNIT) / UNIT;
    // There is no bottom row, so one unit is taken off here and two above. A height of 40
    // stretches the lower pieces by 32 / 8 = 4.
    const double down = static_cast<double>(HEIGHT - UNIT) / UNIT;

    look.clear();
    look.draw(piece(1), 0, 0);
    look.draw(piece(2), UNIT, 0, across, 1);
    look.draw(piece(3), WIDTH - UNIT, 0);
    look.draw(piece(6), WIDTH - UNIT, UNIT, 1, down);
    look.draw(piece(4), 0, UNIT, 1, down);
    look.draw(piece(5), UNIT, UNIT, across, down);

    const platform::Texture& icon = hudPicture(iconString + suffix);
    look.draw(icon, toInt((WIDTH - icon.width) * 0.5), toInt((HEIGHT - icon.height) * kIconShare));
}

void TabButton::restore() {
    REDRAW_FLAG = true;
    redraw_delay = 0;
}
