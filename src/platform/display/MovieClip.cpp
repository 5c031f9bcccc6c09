#include "platform/display/MovieClip.h"

#include <stdexcept>

namespace platform {
namespace {

// Six sums of 1/60 fall just short of 0.1. This is far above such errors and far below any real duration.
constexpr double kTolerance = 1e-9;

}  // namespace

MovieClip::MovieClip(std::span<const Texture> pictures, double fps) : pictures_(pictures), defaultDuration_(1 / fps) {
    if (pictures.empty()) throw std::invalid_argument("a clip needs at least one picture");
    texture = pictures.front();
}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames()) throw std::out_of_range("the clip has no such frame");
    if (frame != frame_) texture = pictures_[frame];
    frame_ = frame;
    elapsed_ = 0;
    complete_ = false;
}

void MovieClip::setFrameDuration(int frame, double seconds) {
    durations_.resize(pictures_.size(), defaultDuration_);
    durations_.at(frame) = seconds;
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying()) return;
    elapsed_ += seconds;
    int instantFrames = 0;  // A loop of nothing but 0 s pictures would never use the time up.
    while (elapsed_ + kTolerance >= frameDuration(frame_) && instantFrames < numFrames()) {
        const bool last = frame_ == numFrames() - 1;
        if (last && !loop) {
            complete_ = true;
            return;
        }
        instantFrames = frameDuration(frame_) > 0 ? 0 : instantFrames + 1;
        const double remainder = elapsed_ - frameDuration(frame_);
        setCurrentFrame(last ? 0 : frame_ + 1);
        elapsed_ = remainder > kTolerance ? remainder : 0;
    }
}

}  // namespace platform
