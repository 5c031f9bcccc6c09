/*
 * Carries one pooled particle through its life. `assignNewValues` resets everything but the level
 * and the layer, `update` moves the particle and then applies the rule for its kind, and
 * `updateScreenPosition` turns level pixels into screen pixels. The last two read the sprite, so
 * they need a slot that is in use.
 */
#include "entities/particles/Particle.h"

#include <cmath>

#include "entities/Entity.h"
#include "entities/particles/ParticleRules.h"
#include "game_utils/Numbers.h"
#include "levels/cameras/ScreenCamera.h"
#include "sprites/GameMovieClip.h"

namespace {

constexpr int kFramesPerGlyphPicture = 4;

bool isGlyph(SpriteKind kind) {
    return kind == SpriteKind::PointParticleSprite || kind == SpriteKind::RecordParticleSprite;
}

}  // namespace

Particle::Particle(Level& owner, platform::Container& layer) : level(owner), container(layer) {}

void Particle::assignNewValues(std::unique_ptr<RecipeSprite> picture, double x, double y, double xSpeed, double ySpeed,
                               double speedKept, double p1, double p2, double p3, double p4) {
    sprite = std::move(picture);
    container.addChild(*sprite);
    entity = nullptr;
    xPos = originalXPos = x;
    yPos = originalYPos = y;
    x_offset = z_offset = 0;
    xVel = xSpeed;
    yVel = ySpeed;
    friction = speedKept;
    foo1 = p1;
    foo2 = p2;
    foo3 = p3;
    foo4 = p4;
    counter1 = counter2 = counter3 = point_frame_counter = 0;
    goingDownFlag = waitingToGoUpFlag = dead = false;
    DO_NOT_UPDATE = sprite->kind() == SpriteKind::SoulExplosionParticleSprite;  // It bursts before it rises.
}

// Comes after `assignNewValues`, which clears the leader. From here `xPos` and `yPos` hold only
// the distance moved since.
void Particle::setEntity(const Entity* leader) {
    if (!leader) return;
    entity = leader;
    xPos = yPos = 0;
}

void Particle::update() {
    if (!DO_NOT_UPDATE) {
        xVel *= friction;
        yVel *= friction;
        xPos += xVel;
        yPos += yVel;
    }
    // The rule runs even for a particle that is held still, since it is the rule that lets it go.
    applyKindRule(*this);
}

void Particle::updateFreeze() {
    if (sprite->kind() == SpriteKind::ImpactParticleSprite) applyKindRule(*this);
}

void Particle::updateScreenPosition(const ScreenCamera& camera) {
    const double x = entity ? entity->xPos + toInt(originalXPos + xPos) : xPos + x_offset;
    const double y = entity ? entity->yPos + toInt(originalYPos + yPos - z_offset) : yPos - z_offset;
    sprite->x = std::floor(x - camera.xPos());
    sprite->y = std::floor(y - camera.yPos());
    if (isGlyph(sprite->kind())) {
        // Each picture lasts four draws: counts 0 to 3 show frame 1, and 4 to 7 show frame 2.
        sprite->gfxHandleClip().gotoAndStop(point_frame_counter / kFramesPerGlyphPicture + 1);
        point_frame_counter = (point_frame_counter + 1) % (2 * kFramesPerGlyphPicture);
    }
    sprite->updateScreenPosition();
}

void Particle::removeSprite() {
    sprite.reset();
}
