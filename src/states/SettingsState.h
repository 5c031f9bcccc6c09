#pragma once

#include "interfaces/panels/SettingsCreditsPanel.h"
#include "levels/backgrounds/MenuBackground.h"
#include "platform/Signal.h"
#include "states/Screen.h"
#include "states/ScreenLayer.h"

/// Hosts the settings and credits. Its one way out leads back to the title.
class SettingsState final : public Screen {
public:
    SettingsState() : Screen(ScreenKind::SettingsState) {}

    void enterState(Game& game) override;
    void updateState(Game& game) override;

    SettingsCreditsPanel wizardsPanel;

private:
    MenuBackground menuBackground;
    ScreenLayer container;
    platform::Connection keys_;
};
