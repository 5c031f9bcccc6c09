/*
 * Keeps a list of frames beside the children that the container owns, each entry pointing to
 * either a clip or a group. Selecting a frame only stores its number; `updateScreenPosition` then
 * sets what is visible.
 */
#include "sprites/GameSprite.h"

#include <stdexcept>

GameMovieClip& GameSprite::addFrame(std::unique_ptr<GameMovieClip> clip) {
    // The pointer is taken before the move below empties `clip`.
    frames_.push_back({.clip = clip.get()});
    return adoptChild(std::move(clip));
}

GameSprite& GameSprite::addFrame(std::unique_ptr<GameSprite> group) {
    frames_.push_back({.group = group.get()});
    return adoptChild(std::move(group));
}

void GameSprite::gotoAndStop(int number) {
    // The upper limit is applied last, so a sprite without frames gets 0, which selects nothing
    // and makes the handles throw.
    frame = std::min(std::max(number, 1), static_cast<int>(frames_.size()));
}

void GameSprite::updateScreenPosition() {
    int number = 0;
    for (const auto& [clip, group] : frames_) {
        const bool selected = ++number == frame;
        if (clip) {
            clip->visible = selected;
        } else {
            group->visible = selected;
            // Hidden groups are not entered, and keep their children's old visibility until they
            // are selected.
            if (selected) group->updateScreenPosition();
        }
    }
}

GameSprite& GameSprite::gfxHandle() const {
    GameSprite* group = frames_.at(frame - 1).group;
    if (!group) throw std::logic_error("the sprite's frame is a clip, not a group");
    return *group;
}

GameMovieClip& GameSprite::gfxHandleClip() const {
    GameMovieClip* clip = frames_.at(frame - 1).clip;
    if (!clip) throw std::logic_error("the sprite's frame is a group, not a clip");
    return *clip;
}
