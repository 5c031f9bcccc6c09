/*
 * Builds the white flower and lets its owner change the pace of the sway later. Building and both
 * randomize methods go through swayAt, so they differ only in the range they draw from.
 */
#include "sprites/blocks/WhiteFlowerBlockSprite.h"

#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

constexpr int kSwayFrames = 4;
constexpr RandomSeconds kCalmPace{.least = 0.2, .spread = 0.2};
constexpr RandomSeconds kFastPace{.least = 0.075, .spread = 0.075};

FrameSeconds swayAt(RandomSeconds pace) {
    // One draw serves all four frames, which keeps the sway even: a draw of 0.2 gives 0.8 seconds
    // in all.
    return framesOf(kSwayFrames, pace.draw());
}

}  // namespace

WhiteFlowerBlockSprite::WhiteFlowerBlockSprite() : RecipeSprite(SpriteKind::WhiteFlowerBlockSprite) {}

void WhiteFlowerBlockSprite::randomizeSpeed() {
    // Only the durations of the existing clip change; no child is added.
    setFrameSeconds(gfxHandleClip(), swayAt(kCalmPace));
}

void WhiteFlowerBlockSprite::randomizeFastSpeed() {
    setFrameSeconds(gfxHandleClip(), swayAt(kFastPace));
}

bool buildWhiteFlowerSprite(GameSprite& sprite, SpriteKind kind, int /*variant*/) {
    if (kind != SpriteKind::WhiteFlowerBlockSprite) return false;
    addClip(sprite, {.prefix = "whiteFlowerBlockSpriteAnim_", .seconds = swayAt(kCalmPace), .offset = {0, -8}});
    return true;
}
