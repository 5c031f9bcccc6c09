/*
 * Places the buttons once and afterwards moves the grid as a whole. `open` only sets the unlocked
 * states and rewinds the tick, so it counts on `close` having put the grid below the screen.
 * `rise` then has to be called once a frame.
 */
#include "interfaces/panels/LevelGrid.h"

#include <algorithm>

#include "Game.h"
#include "Utils.h"
#include "game_utils/Easings.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;
constexpr double kMarginShare = 0.15;
constexpr double kWidthShare = 0.7;
constexpr double kHeightShare = 0.6;
constexpr double kDelaySeconds = 0.2;  // The world's picture gets out of the way first.
constexpr double kRiseSeconds = 0.5;

}  // namespace

LevelGrid::LevelGrid(const std::function<void(int)>& onPress) {
    const int left = toInt(Utils::WIDTH * kMarginShare);
    const int columnStep = toInt(Utils::WIDTH * kWidthShare / kColumns);
    for (int i = 0; i < GameSlot::LEVELS_PER_WORLD; ++i) {
        platform::Button& button = levelButtons[i];
        button.name = std::to_string(i + 1);
        button.setStates(hudPicture("levelSelectButton_" + button.name), hudPicture("levelSelectButton_pressed"));
        button.setDisabledState(hudPicture("levelSelectButton_disabled"));
        // Right-aligns the button in its column. At a width of 160 the left margin is 24 and a
        // column 28, so the first button ends at 52. Level 5 has index 4 and starts the second
        // row.
        button.setPosition(toInt(left + columnStep * (i % kColumns + 1) - button.width()), rowY(i / kColumns));
        // The callback is copied into the handler, because the constructor's reference may not
        // outlive the call.
        button.onTriggered = [onPress, i](platform::Button&) { onPress(i + 1); };
        addChild(button);
    }
    close();
}

double LevelGrid::rowY(int row) {
    const int rowStep = toInt(Utils::HEIGHT * kHeightShare / kRows);
    return toInt(Utils::HEIGHT * kMarginShare) + rowStep * row + Utils::TOP_SCREEN_MARGIN;
}

void LevelGrid::open(int world) {
    // Below zero the tick is a delay, during which `rise` leaves the grid where it is.
    buttons_tick = -kDelaySeconds;
    for (int level = 1; platform::Button & button : levelButtons) {
        button.setEnabled(Utils::Slot.levelUnlocked.at(GameSlot::levelIndex(world, level++)) != 0);
    }
}

void LevelGrid::close() {
    y = Utils::HEIGHT;
}

void LevelGrid::rise() {
    buttons_tick = std::min(buttons_tick + Game::TIME_PER_FRAME, kRiseSeconds);
    // Runs from one screen height down to 0, going a little past it before it settles.
    if (buttons_tick >= 0) y = Easings::easeOutBack(buttons_tick, Utils::HEIGHT, -Utils::HEIGHT, kRiseSeconds);
}

void LevelGrid::skipRise() {
    // Only the tick jumps to the end; the next `rise` moves the grid there.
    buttons_tick = kRiseSeconds;
}
