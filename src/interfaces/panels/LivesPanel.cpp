/*
 * Compares the lives with those of the last update. A gain redraws the hearts at once, while a
 * loss first blinks one heart with the old amount still showing, and the redraw follows when the
 * blinking ends. The number of hearts is fixed at construction.
 */
#include "interfaces/panels/LivesPanel.h"

#include <algorithm>
#include <utility>

#include "Utils.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kFullHeart = 1;
constexpr int kHalfHeart = 2;
constexpr int kEmptyHeart = 3;

constexpr int kColumnWidth = 15;
constexpr int kRowHeight = 14;
constexpr int kMaxHearts = 40;  // The count comes from the save, and more would not fit on the screen.
constexpr int kFramesPerToggle = 3;
constexpr int kToggles = 10;

int livesLeft() {
    return std::max(Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES), 0);
}

}  // namespace

LivesPanel::LivesPanel() : lives_(livesLeft()) {
    // Rounds up, so that an odd maximum of 7 gets 4 hearts.
    const int count = std::min(ceilToInt(Utils::Variable(GameSlot::VARIABLE_PLAYER_MAX_LIVES) * 0.5), kMaxHearts);
    for (int i = 0; i < count; ++i) {
        GameSprite& heart = adoptChild(makeSprite(SpriteKind::HeartHudSprite));
        const int column = i % 2;  // Two to a row.
        const int row = i / 2;
        heart.setPosition(column * kColumnWidth, row * kRowHeight);
        hearts.push_back(&heart);
    }
    setLivesAmount();
}

void LivesPanel::update() {
    if (hearts.empty()) return;
    const int before = std::exchange(lives_, livesLeft());
    if (lives_ > before) {
        setLivesAmount();
    } else if (lives_ < before) {
        // The heart that held the life just lost: from 6 to 5 or from 5 to 4 it is index 2. The
        // cap covers more lives than the hearts can show.
        blinking_ = hearts[std::min<size_t>(lives_ / 2, hearts.size() - 1)];
        // A further loss starts the count again, perhaps on another heart; the closing redraw puts
        // the earlier one right.
        blinkFrames_ = 0;
    }
    if (blinking_) blink();
}

void LivesPanel::setLivesAmount() {
    blinking_ = nullptr;
    int left = lives_;
    for (GameSprite* heart : hearts) {
        // With 5 lives `left` runs 5, 3, 1 and then below zero, which gives full, full, half and
        // empty.
        heart->gotoAndStop(left >= 2 ? kFullHeart : left == 1 ? kHalfHeart : kEmptyHeart);
        heart->gfxHandleClip().gotoAndStop(1);
        heart->updateScreenPosition();
        left -= 2;
    }
}

void LivesPanel::blink() {
    const int toggles = ++blinkFrames_ / kFramesPerToggle;
    blinking_->gfxHandleClip().gotoAndStop(1 + toggles % 2);
    // Reached after 30 updates. The redraw also clears `blinking_`, which ends the blinking.
    if (toggles == kToggles) setLivesAmount();
}
