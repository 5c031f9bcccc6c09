#pragma once

#include <functional>
#include <string_view>

#include "interfaces/panels/MessageTextPanel.h"

/// The message panel with its comings and goings. It counts its own updates, so it moves while the level is frozen.
class MessageBanner : public MessageTextPanel {
public:
    struct Timing {
        int delay = 0;     ///< Frames until it shows.
        int duration = 0;  ///< Frames until it starts to leave.
        bool dropsIn = false;
        bool blinks = false;
    };

    /// The warnings that time is running out, which blink.
    static bool isHurryMessage(std::string_view text);

    /// Hidden until `show`.
    explicit MessageBanner(std::function<void()> onLeaving);

    /// Starts from the beginning, whatever the banner was doing.
    void show(const Timing& timing);
    void update();

private:
    void stay();
    void blink();
    void leave();
    /// Slides one drop further down, and answers the share of the time that has passed.
    double slide(double seconds);

    const std::function<void()> onLeaving_;
    const int drop_;
    Timing timing_;
    bool IS_MESSAGE_EXITING = false;
    int blinkCounter_ = 0;
    double t_start = 0;
    double t_tick = 0;
};
