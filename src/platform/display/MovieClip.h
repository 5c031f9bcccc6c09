#pragma once

#include <span>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace platform {

/// A run of pictures, each shown for its own time. Frames count from 0. A new clip plays, and loops.
///
/// Clip time is game logic, so it is exact: at 60 steps a second a picture of 0.1 s shows for 6 steps, in every loop.
class MovieClip : public Image, public Animatable {
public:
    /// Borrows the pictures, of which there must be at least one.
    explicit MovieClip(std::span<const Texture> pictures, double fps = 12);

    bool loop = true;

    std::span<const Texture> pictures() const { return pictures_; }
    int numFrames() const { return static_cast<int>(pictures_.size()); }
    int currentFrame() const { return frame_; }
    /// Jumps to the start of a frame; a finished clip is no longer complete.
    void setCurrentFrame(int frame);
    double frameDuration(int frame) const { return durations_.empty() ? defaultDuration_ : durations_.at(frame); }
    void setFrameDuration(int frame, double seconds);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_ && !complete_; }
    /// True once a clip that does not loop has shown its last picture for that picture's whole time.
    bool isComplete() const { return complete_; }

    void advanceTime(double seconds) override;

private:
    std::span<const Texture> pictures_;
    std::vector<double> durations_;  ///< Empty while every picture has the default duration.
    double defaultDuration_;
    double elapsed_ = 0;  ///< Within the current frame.
    int frame_ = 0;
    bool playing_ = true;
    bool complete_ = false;
};

}  // namespace platform
