#include "states/LevelSelectionState.h"

#include "states/ScreenInput.h"

namespace {

constexpr int kLevel = 0;
constexpr int kTitle = 1;
constexpr int kGachapon = 2;
constexpr int kSkins = 3;

}  // namespace

LevelSelectionState::LevelSelectionState()
    : TabbedScreen(ScreenKind::LevelSelectionState,
                   {
                       exitTab([this] { pressTab(kTitle); }),
                       {"gacha", "gacha_icon", "green", [this] { pressTab(kGachapon); }},
                       {"keychain", "keychain_icon", "blue", [this] { pressTab(kSkins); }},
                   }) {}

void LevelSelectionState::pressTab(int where) {
    choose(where);
    // The second half of a double tap lands on the fade, and the selector would take it for the choice of a level.
    worldSelectorPanel.ignoreTouches();
}

void LevelSelectionState::enterState(Game&) {
    addPanel(worldSelectorPanel);
    keys_ = onBackKey([this] { leave(kTitle); });
}

void LevelSelectionState::updateState(Game&) {
    worldSelectorPanel.update();
    updateSurroundings();
    if (!std::exchange(worldSelectorPanel.GET_OUT_FLAG, false)) return;
    GET_OUT_FLAG = true;
    if (worldSelectorPanel.CONTINUE_FLAG) {
        choice = kLevel;
        Utils::StartNewGame();
    }
}
