#pragma once

#include "platform/display/Container.h"
#include "sprites/GameMovieClip.h"

/// A container whose children are its frames, of which one is shown. A frame is a clip or another sprite, so a
/// character is a sprite of facing groups, each a sprite of animation slots.
class GameSprite : public platform::Container {
public:
    /// Each adds the next frame, which the sprite then owns.
    GameMovieClip& addFrame(std::unique_ptr<GameMovieClip> clip);
    GameSprite& addFrame(std::unique_ptr<GameSprite> group);

    /// Selects a frame, clamped to those present. The change shows at the next `updateScreenPosition`.
    void gotoAndStop(int number);
    /// Shows the selected frame and hides the others, all the way down.
    void updateScreenPosition();

    /// The selected frame. Both throw std::logic_error when it is of the other sort.
    GameSprite& gfxHandle() const;
    GameMovieClip& gfxHandleClip() const;

    /// From 1.
    int frame = 1;

private:
    struct Frame {
        GameMovieClip* clip = nullptr;
        GameSprite* group = nullptr;
    };

    std::vector<Frame> frames_;
};
