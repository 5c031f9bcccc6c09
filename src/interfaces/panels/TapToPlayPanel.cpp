#include "interfaces/panels/TapToPlayPanel.h"

#include <algorithm>

#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr double kHeightShare = 0.085;
constexpr int kLeastHeight = 16;

/// The first and the last frame for which the waiting prompt is hidden.
struct Wink {
    int first;
    int last;
};
constexpr int kCycleStart = -30;
constexpr int kCycleEnd = 118;
constexpr Wink kWinks[] = {{30, 39}, {100, 105}, {112, kCycleEnd}};

constexpr int kFlipFrames = 4;
constexpr int kBlinkingFrames = 60;

}  // namespace

TapToPlayPanel::TapToPlayPanel()
    : HEIGHT(std::max(toInt(Utils::HEIGHT * kHeightShare), kLeastHeight)), prompt(hudPicture("insert_coin")) {
    touchable = false;
    pivotOnCentre(prompt);
    prompt.y = halfOf(HEIGHT) - 1;
    addChild(prompt);
}

void TapToPlayPanel::update() {
    ++counter_1;
    if (IS_BLINKING) {
        blinkFast();
    } else {
        wink();
    }
}

void TapToPlayPanel::blink() {
    IS_BLINKING = prompt.visible = true;
    counter_1 = counter_2 = 0;
}

void TapToPlayPanel::wink() {
    prompt.visible =
        std::ranges::none_of(kWinks, [this](Wink gap) { return counter_1 >= gap.first && counter_1 <= gap.last; });
    if (counter_1 >= kCycleEnd) counter_1 = kCycleStart;
}

void TapToPlayPanel::blinkFast() {
    if (counter_1 >= kFlipFrames) {
        counter_1 = 0;
        prompt.visible = !prompt.visible;
    }
    if (++counter_2 >= kBlinkingFrames) prompt.visible = true;
}
