#pragma once

#include "interfaces/panels/WorldSelectorPanel.h"
#include "states/TabbedScreen.h"

/// The hub between the title and the levels: the world selector, and tabs to the title, the gachapon and the skins.
class LevelSelectionState final : public TabbedScreen {
public:
    LevelSelectionState();

    void enterState(Game& game) override;
    void updateState(Game& game) override;

    WorldSelectorPanel worldSelectorPanel;

private:
    void pressTab(int where);

    platform::Connection keys_;
};
