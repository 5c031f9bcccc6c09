#pragma once

#include "interfaces/buttons/PictureButton.h"
#include "interfaces/buttons/TabRow.h"
#include "interfaces/panels/CreditsPanel.h"
#include "interfaces/panels/HorizontalPanel.h"

/// The music and sound switches, the credits, and the tabs that lead back to the title and out of the game.
class SettingsCreditsPanel : public platform::Container {
public:
    SettingsCreditsPanel();

    void update();
    void quitPanel();

    bool GET_OUT_FLAG = false;

    HorizontalPanel bluePanel;
    CreditsPanel creditsPanel;
    TabRow tabs;
    // Of each pair, the one that shows the present setting is visible.
    PictureButton musicOnButton;
    PictureButton musicOffButton;
    PictureButton soundOnButton;
    PictureButton soundOffButton;

private:
    void addSwitches();
    void showSettings();
    void setMusic(bool on);
    void setSound(bool on);
    void confirmSettings();
    void pressExit();
};
