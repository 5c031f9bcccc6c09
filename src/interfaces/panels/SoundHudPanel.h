#pragma once

#include "platform/display/Button.h"

/// The two top corners of the screen: restart on the left, pause on the right.
class SoundHudPanel : public platform::Container {
public:
    SoundHudPanel();

    platform::Button pauseButton;
    platform::Button helpButton;  ///< Restarts the level.
};
