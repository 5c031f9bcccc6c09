/*
 * Lets the player browse skins and wear an unlocked one: the selector panel reports a skin, which
 * enables or disables the second tab, and that tab stores the panel's index, saves and leaves.
 * Both tabs leave with choice 0, the back key with 1.
 */
#include "states/WizardSelectionState.h"

#include "game_utils/SaveManager.h"
#include "states/ScreenInput.h"

namespace {

constexpr int kLevelSelection = 0;
constexpr int kBackKey = 1;
constexpr int kSelectTab = 1;

}  // namespace

WizardSelectionState::WizardSelectionState()
    : TabbedScreen(ScreenKind::WizardSelectionState,
                   {
                       exitTab([this] { choose(kLevelSelection); }),
                       {"buy", "select_icon", "green", [this] { wearSkin(); }},
                   }),
      heroSelectorPanel([this](int skin) { updateButtons(skin); }) {}

void WizardSelectionState::enterState(Game&) {
    container.addChild(clockPanel);
    container.addChild(heroSelectorPanel);
    keys_ = onBackKey([this] { leave(kBackKey); });
}

void WizardSelectionState::updateState(Game&) {
    clockPanel.update();
    heroSelectorPanel.update();
    updateSurroundings();
}

void WizardSelectionState::updateButtons(int skin) {
    tabs.tab(kSelectTab).setEnabled(Utils::Slot.heroUnlocked.at(skin) != 0);
}

void WizardSelectionState::wearSkin() {
    // Without this test, a second tap while the screen is being left could still change and save
    // the skin, since choose only guards the leaving.
    if (hasChosen()) return;
    Utils::Variable(GameSlot::VARIABLE_HERO_SKIN) = heroSelectorPanel.CAT_INDEX;
    SaveManager::SaveGameVariables();
    choose(kLevelSelection, "confirmShort");
}
