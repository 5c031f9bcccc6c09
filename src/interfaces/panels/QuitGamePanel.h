#pragma once

#include "interfaces/panels/BandPopUpPanel.h"

/// Asks over the title whether to leave the game. "No" closes it; "yes" ends the application.
class QuitGamePanel : public BandPopUpPanel {
public:
    QuitGamePanel();

    /// The back key answers "no".
    void quitPanel() { keyDownPressed(); }

    platform::Button& noButton;
    platform::Button& yesButton;
};
