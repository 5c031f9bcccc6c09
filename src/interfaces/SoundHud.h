#pragma once

#include "interfaces/panels/SoundHudPanel.h"

/// The pause and restart buttons of a level. A press only raises `Utils::PauseOn` or `Utils::RepeatOn`, on which the
/// level screen acts.
class SoundHud {
public:
    /// The buttons start hidden and dead, and the game unpaused.
    SoundHud();

    void showPause();
    void enablePause() { setLive(true); }
    /// The buttons stay on the screen.
    void disablePause() { setLive(false); }

    SoundHudPanel hudPanel;

private:
    void setLive(bool live);
    void press(bool& request) const;

    bool canPause = false;
};
