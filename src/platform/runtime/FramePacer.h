#pragma once

#include <chrono>

namespace platform {

/// Spaces frames 1/60 s apart, whatever the display's own rate is.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::nanoseconds kPeriod{1'000'000'000 / 60};

    explicit FramePacer(Time start) : due_(start) {}

    /// When the next frame is due, given that one has just finished. A little lateness is made up for, so the rate
    /// does not drift; time lost to a stall is given up, so no burst of frames follows it.
    Time next(Time now) {
        due_ += kPeriod;
        if (now > due_ + kPeriod) due_ = now;
        return due_;
    }

private:
    Time due_;
};

}  // namespace platform
