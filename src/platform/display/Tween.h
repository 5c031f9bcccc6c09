#pragma once

#include <functional>
#include <vector>

#include "platform/display/Juggler.h"

namespace platform {

/// Moves numbers to their goals over time. It runs from its construction until it ends or dies.
///
/// Unlike a clip it sums its steps without tolerance: at 60 steps a second, 0.1 s end on the seventh step.
class Tween final : public Animatable {
public:
    /// Maps the share of the time gone by to the share of the way made.
    using Transition = double (*)(double);

    static double linear(double share) { return share; }

    Tween(Juggler& clock, double seconds, Transition transition = linear);

    /// Borrows the number. It starts from whatever it holds at the tween's first step.
    void animate(double& value, double goal) { tracks_.push_back({&value, value, goal}); }
    bool isComplete() const { return elapsed_ >= duration_; }

    bool roundToInt = false;
    /// Called once, after the last step. It may free the tween.
    std::function<void()> onComplete;

    void advanceTime(double seconds) override;

private:
    struct Track {
        double* value;
        double start;
        double goal;
    };

    std::vector<Track> tracks_;
    Transition transition_;
    double duration_;
    double elapsed_ = 0;
};

}  // namespace platform
