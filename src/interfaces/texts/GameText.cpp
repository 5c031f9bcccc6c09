/*
 * Sets one line of glyphs from left to right, with an optional icon at either end. The constructor
 * makes the icons first, since `updateText` starts its pen behind the first one and puts the
 * second after the measured text. The icons are not in `images`, so they outlive a change of text
 * and stay still while `updateWave` moves the letters.
 */
#include "interfaces/texts/GameText.h"

#include <cmath>

#include "game_utils/Numbers.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kIconCentre = 3;
constexpr int kStartIconRoom = 12;
constexpr int kEndIconGap = 10;
constexpr int kDarkRimWidth = 2;  // The rim of the dark font's glyphs, both sides together.

constexpr double kWaveStep = 0.3;
constexpr double kWaveHeight = 1.25;

}  // namespace

GameText::GameText(std::string_view text, Type font, std::string_view icon, bool endIcon, bool shorter)
    : BitmapText(font, metricsOf(font, shorter)) {
    if (!icon.empty()) {
        coinIcon = &addIcon(icon);
        if (endIcon) coinEndIcon = &addIcon(icon);
    }
    updateText(text);
}

GameText::Metrics GameText::metricsOf(Type font, bool shorter) {
    if (font == TYPE_BIG) return kBigMetrics;
    if (font == TYPE_NUMBERS) return {.spacing = 6, .pitch = 1, .pivotY = 0, .height = 18};
    // A space and the gap before it add up to `spacing`, so words stay 11 apart with either pitch.
    if (font == TYPE_SMALL_DARK) return {.spacing = 11, .pitch = shorter ? 2 : 3, .pivotY = 8, .height = 8};
    return kSmallMetrics;
}

platform::Image& GameText::addIcon(std::string_view icon) {
    auto& image = emplaceChild<platform::Image>(hudPicture(icon));
    pivotOnCentre(image);
    image.setPosition(kIconCentre, kIconCentre);
    image.touchable = false;
    return image;
}

void GameText::updateText(std::string_view text) {
    images.clear();
    int pen = coinIcon ? kStartIconRoom : 0;
    for (const int code : codesOf(text)) {
        if (code == ' ') {
            pen += metrics.spaceWidth();
        } else if (addGlyph(*this, code, pen, 0)) {
            pen += getCharWidth(code, type) + metrics.pitch;
        }
    }
    // The gap after the last glyph does not count. A big "AB" moves the pen to 13 and then 24, and
    // with the pitch of -1 the width is 25.
    WIDTH = pen - metrics.pitch + (type == TYPE_SMALL_DARK ? kDarkRimWidth : 0);

    if (coinEndIcon) {
        coinEndIcon->x = WIDTH + kEndIconGap;
        WIDTH += toInt(coinEndIcon->width());
    }
}

void GameText::updateWave() {
    sin_counter += kWaveStep;
    // Taking off a full turn keeps the counter small without a jump in the wave.
    if (sin_counter >= 2 * kPi) sin_counter -= 2 * kPi;
    for (size_t i = 0; i < images.size(); ++i) {
        // Neighbouring glyphs are one radian apart. The height is set afresh from the line at 0,
        // so nothing adds up over time.
        images[i]->y = std::sin(sin_counter + static_cast<double>(i)) * kWaveHeight;
    }
}
