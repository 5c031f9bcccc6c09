/*
 * Adds an arrow to a frame that grows from its bottom edge, which keeps the edge and the arrow
 * together at every size.
 */
#include "interfaces/dialogs/balloons/CharacterBalloon.h"

#include "game_utils/Numbers.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kArrowTipX = 3;
constexpr int kArrowOverlap = 2;  // The arrow opens the frame's edge.

}  // namespace

CharacterBalloon::CharacterBalloon(int fullWidth, int fullHeight)
    : Balloon(fullWidth, fullHeight, 1), arrow_(hudPicture("dialog_arrow")) {
    arrow_.pivotX = kArrowTipX;
    arrow_.setPosition(halfOf(WIDTH), HEIGHT - kArrowOverlap);
    addChild(arrow_);
}

void CharacterBalloon::updateArrow(double amount) {
    // Measured from the middle, so repeated calls do not add up.
    arrow_.x = toInt(WIDTH * 0.5 + amount);
}
