#include "states/LevelSelectionState.h"

#include "states/ScreenInput.h"

namespace {

constexpr int kLevel = 0;
constexpr int kTitle = 1;
constexpr int kGachapon = 2;
constexpr int kSkins = 3;

}  // namespace

// The tabs go on catching touches after a press: the second half of a double tap would fall through to the selector,
// and start a level.
LevelSelectionState::LevelSelectionState()
    : TabbedScreen(ScreenKind::LevelSelectionState,
                   {
                       exitTab([this] { choose(kTitle); }),
                       {"gacha", "gacha_icon", "green", [this] { choose(kGachapon); }},
                       {"keychain", "keychain_icon", "blue", [this] { choose(kSkins); }},
                   }) {}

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
