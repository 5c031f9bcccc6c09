/*
 * Builds the head by its kind and lets its owner redraw the timing of the clip, at a calm or a
 * fast pace.
 */
#include "sprites/enemies/LongNeckLadyHeadSprite.h"

#include "sprites/ClipRecipe.h"

namespace {

constexpr int kFrames = 4;
constexpr RandomSeconds kCalmPace{.least = 0.1, .spread = 0.3};
constexpr RandomSeconds kFastPace{.least = 0.005, .spread = 0.075};

}  // namespace

LongNeckLadyHeadSprite::LongNeckLadyHeadSprite() : RecipeSprite(SpriteKind::LongNeckLadyHeadSprite) {}

void LongNeckLadyHeadSprite::randomizeAnimSpeed(bool isFast) {
    FrameSeconds seconds;
    // Each frame gets a draw of its own, so the four durations can differ and the rhythm is
    // uneven.
    for (int i = 0; i < kFrames; ++i) seconds.append((isFast ? kFastPace : kCalmPace).draw());
    setFrameSeconds(gfxHandle().gfxHandleClip(), seconds);
}
