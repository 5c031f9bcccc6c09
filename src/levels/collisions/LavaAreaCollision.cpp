/*
 * Counts down a random pause and then hands one bubble, at a random point of the pool, to the
 * particles manager.
 */
#include "levels/collisions/LavaAreaCollision.h"

#include "Utils.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "sprites/RecipeSprite.h"

namespace {
constexpr double kShoreWidth = 8;  // No bubble rises this near the edge.
constexpr double kBurstSeconds = 0.075;
}  // namespace

void LavaAreaCollision::update() {
    if (bubbleCounter-- >= 0) return;
    // A value of 30 makes the next 31 updates return early, and the 32nd sends up a bubble.
    bubbleCounter = toInt(30 + platform::chance() * 120);
    emitBubble();
}

void LavaAreaCollision::emitBubble() const {
    auto bubble = makeSprite(SpriteKind::LavaBubbleParticleSprite);
    bubble->name = "bottom";
    // One length serves both swelling frames, so a draw of 0.1 gives, with the burst, a bubble of
    // 0.275 seconds.
    const double swellSeconds = 0.1 + platform::chance() * 0.2;
    GameMovieClip& clip = bubble->gfxHandleClip();
    clip.setFrameDuration(0, swellSeconds);
    clip.setFrameDuration(1, swellSeconds);
    clip.setFrameDuration(2, kBurstSeconds);

    const platform::Rect middle = area().grown(-kShoreWidth);
    const double x = middle.x + platform::chance() * middle.width;
    const double y = middle.y + platform::chance() * middle.height;
    level.particlesManager->pushBackParticle(std::move(bubble), x, y, 0, 0, 0);
}
