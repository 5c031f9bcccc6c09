#pragma once

#include "interfaces/panels/BandPopUpPanel.h"

/// Covers a paused level, with quit on the left and continue on the right. The owner tests `CONTINUE_FLAG` first.
class PausePanel : public BandPopUpPanel {
public:
    PausePanel();

    platform::Button& levelSelectButton;
    platform::Button& continueButton;

private:
    void pressQuit();
};
