/*
 * Steps borrowed numbers towards their goals on a juggler's clock, then leaves the clock and calls
 * back.
 */
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

Tween::Tween(Juggler& clock, double seconds, Transition transition)
    : transition_(transition), duration_(std::max(seconds, 1e-4)) {
    clock.add(*this);
}

void Tween::advanceTime(double seconds) {
    const bool firstStep = elapsed_ == 0;
    elapsed_ = std::min(elapsed_ + seconds, duration_);
    // The last step takes the whole way without asking the transition.
    const double way = isComplete() ? 1 : transition_(elapsed_ / duration_);
    for (Track& track : tracks_) {
        if (firstStep) track.start = *track.value;
        const double value = track.start + way * (track.goal - track.start);
        *track.value = roundToInt ? std::floor(value + 0.5) : value;
    }
    if (!isComplete()) return;
    leaveClock();
    // Moved into a local first, so that the callback outlives the tween if it frees it.
    if (const auto callback = std::move(onComplete)) callback();
}

}  // namespace platform
