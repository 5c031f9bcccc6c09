#pragma once

#include <algorithm>

#include "platform/display/MovieClip.h"

/// A clip whose frames the game counts from 1. Numbers outside the clip are clamped.
class GameMovieClip final : public platform::MovieClip {
public:
    using MovieClip::MovieClip;

    void gotoAndPlay(int number) {
        jumpTo(number);
        play();
    }
    void gotoAndStop(int number) {
        jumpTo(number);
        pause();
    }

    /// The frame last asked for. It does not follow the clip as it plays; `currentFrame` does, from 0.
    int frame = 1;

private:
    void jumpTo(int number) {
        frame = std::clamp(number, 1, numFrames());
        setCurrentFrame(frame - 1);
    }
};
