/*
 * Runs the settings panel over the menu background and passes the panel's wish to close on to
 * Game.
 */
#include "states/SettingsState.h"

#include <utility>

#include "SoundSystem.h"
#include "states/ScreenInput.h"

void SettingsState::enterState(Game&) {
    container.addChild(wizardsPanel);
    keys_ = onBackKey([this] {
        SoundSystem::PlaySound("select");
        wizardsPanel.quitPanel();
    });
}

void SettingsState::updateState(Game&) {
    menuBackground.update();
    wizardsPanel.update();
    // Reading the panel's flag also clears it, so one request is passed on once.
    if (std::exchange(wizardsPanel.GET_OUT_FLAG, false)) GET_OUT_FLAG = true;
}
