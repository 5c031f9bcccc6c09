/*
 * Keeps a speech balloon on the screen by shifting the box sideways from its anchor. The arrow
 * gets the opposite shift, so it still points at the anchor.
 */
#include "interfaces/dialogs/CharacterDialog.h"

#include <algorithm>

#include "Utils.h"
#include "interfaces/dialogs/balloons/CharacterBalloon.h"

namespace {

constexpr int kScreenMargin = 8;

}  // namespace

CharacterDialog::CharacterDialog(Script script) : Dialog(std::move(script), DialogStyle{}) {
    setBalloon(std::make_unique<CharacterBalloon>(WIDTH, HEIGHT));
    setPivot(halfOf(WIDTH), HEIGHT);
}

void CharacterDialog::placeAt(int screenX, int screenY) {
    if (isFollowing()) {
        keepClearOfEdges(screenX);
    } else {
        BALLOON_OFFSET = offsetIntoMargins(screenX);
    }
    setPosition(screenX + BALLOON_OFFSET, screenY);
    balloon->updateArrow(-BALLOON_OFFSET);
}

/// Away from the edges the last offset stays.
void CharacterDialog::keepClearOfEdges(int screenX) {
    const double pastRight = screenX + WIDTH * 0.5 - (Utils::WIDTH - kScreenMargin);
    const double pastLeft = kScreenMargin - (screenX - WIDTH * 0.5);
    // The right side is tested first and wins if the box passes both margins.
    if (pastRight >= 0) {
        BALLOON_OFFSET = -toInt(pastRight);
    } else if (pastLeft >= 0) {
        BALLOON_OFFSET = toInt(pastLeft);
    }
}

/// A box too wide for both margins is centred.
int CharacterDialog::offsetIntoMargins(int screenX) const {
    const int spare = Utils::WIDTH - WIDTH;
    // Capping the margin at half the spare width keeps the clamp's bounds in order. With a screen
    // of 240, a box of 100 and an anchor at 20, the left edge goes from -30 to 8, an offset of 38.
    const int margin = std::min(kScreenMargin, floorToInt(spare * 0.5));
    const int left = screenX - WIDTH / 2;
    return std::clamp(left, margin, spare - margin) - left;
}
