#pragma once

#include "interfaces/panels/ClockPanel.h"
#include "interfaces/panels/characters/HeroSelectorPanel.h"
#include "states/TabbedScreen.h"

/// The screen on which the player chooses which of the skins won so far the hero wears.
class WizardSelectionState final : public TabbedScreen {
public:
    WizardSelectionState();

    void enterState(Game& game) override;
    void updateState(Game& game) override;

    HeroSelectorPanel heroSelectorPanel;

private:
    void updateButtons(int skin);
    void wearSkin();

    ClockPanel clockPanel;
    platform::Connection keys_;
};
