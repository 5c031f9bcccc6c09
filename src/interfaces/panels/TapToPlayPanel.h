#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

/// The title's prompt. It winks now and then while it waits, and blinks fast once the player has tapped.
class TapToPlayPanel : public platform::Container {
public:
    TapToPlayPanel();

    void update();
    void blink();

    const int HEIGHT;
    platform::Image prompt;

private:
    void wink();
    void blinkFast();

    bool IS_BLINKING = false;
    int counter_1 = 0;
    int counter_2 = 0;  ///< Frames of fast blinking.
};
