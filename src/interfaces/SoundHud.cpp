/*
 * Turns presses of the two level buttons into the shared flags `Utils::PauseOn` and
 * `Utils::RepeatOn`, with a sound.
 */
#include "interfaces/SoundHud.h"

#include "SoundSystem.h"
#include "Utils.h"

SoundHud::SoundHud() {
    hudPanel.setScale(Utils::GFX_SCALE);
    hudPanel.visible = false;
    hudPanel.pauseButton.onTriggered = [this](platform::Button&) { press(Utils::PauseOn); };
    hudPanel.helpButton.onTriggered = [this](platform::Button&) { press(Utils::RepeatOn); };
    Utils::rootMovie->addChild(hudPanel);
    Utils::PauseOn = false;
}

void SoundHud::showPause() {
    hudPanel.visible = true;
}

void SoundHud::setLive(bool live) {
    canPause = live;
    hudPanel.pauseButton.touchable = hudPanel.helpButton.touchable = live;
}

void SoundHud::press(bool& request) const {
    // `setLive` changes this along with the touch state, so a trigger that still arrives is
    // dropped.
    if (!canPause) return;
    SoundSystem::PlaySound("select");
    request = true;
}
