#pragma once

#include "interfaces/texts/GameText.h"

/// The badge that shows the device's local time, with a blinking colon.
class ClockPanel : public platform::Container {
public:
    static constexpr int HEIGHT = 16;

    explicit ClockPanel(bool isUSTime = true);

    /// Reads the clock, and keeps the badge in the top right corner whatever its width.
    void update();

    int WIDTH = 0;
    GameText hoursText{"00", GameText::TYPE_SMALL_DARK};
    GameText minutesText{"00", GameText::TYPE_SMALL_DARK};
    GameText amText{"AM", GameText::TYPE_SMALL_DARK};
    GameText pmText{"PM", GameText::TYPE_SMALL_DARK};
    platform::Image dotsImage;

private:
    void showTime(int hour, int minute);

    const bool USTime;
    platform::Image icon_;
    int minuteShown_ = -1;  ///< Of the day.
};
