/*
 * Makes the stars twinkle by walking through a cycle of four phases, in which one pair of star
 * pictures or neither is visible. `speedUp` only shortens the phases, and the cycle goes on from
 * where it is.
 */
#include "interfaces/panels/GameTitlePanel.h"

#include <string>

#include "interfaces/HudPictures.h"

namespace {

constexpr int kCalmSpeed = 10;
constexpr int kExcitedSpeed = 3;

constexpr int kLeftStarX = 5;
constexpr int kRightStarX = 159;
constexpr int kStarY = 17;

constexpr int kNoStar = -1;
// An index into `starLooks` for each phase: big, small, none, small. At 10 frames a phase the
// cycle takes 40 updates, and 12 when excited.
constexpr std::array kLookOfPhase = {1, 0, kNoStar, 0};

}  // namespace

GameTitlePanel::GameTitlePanel() : speed(kCalmSpeed) {
    touchable = false;
    emplaceChild<platform::Image>(hudPicture("game_title"));
    int number = 0;
    for (platform::Container& stars : starLooks) {
        const std::string look = std::to_string(++number);
        stars.emplaceChild<platform::Image>(hudPicture("star_sx_" + look)).setPosition(kLeftStarX, kStarY);
        stars.emplaceChild<platform::Image>(hudPicture("star_dx_" + look)).setPosition(kRightStarX, kStarY);
        stars.visible = false;
        addChild(stars);
    }
}

void GameTitlePanel::update() {
    // A plain test for equality would miss the mark if `speedUp` lowered `speed` below the current
    // count.
    if (++counter < speed) return;
    counter = 0;
    phase = (phase + 1) % static_cast<int>(kLookOfPhase.size());
    for (const int look : {0, 1}) starLooks[look].visible = kLookOfPhase[phase] == look;
}

void GameTitlePanel::speedUp() {
    speed = kExcitedSpeed;
}
