#include "entities/particles/ParticleRules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"

namespace {

/// A way of vanishing: the visibility flips every `period` updates, and the last flip is the end.
struct Blink {
    int period;
    int flips;
};

constexpr Blink kSlowBlink{.period = 3, .flips = 7};
constexpr Blink kPuffBlink{.period = 2, .flips = 3};
constexpr Blink kDustBlink{.period = 2, .flips = 7};
constexpr Blink kHurtBlink{.period = 2, .flips = 10};
constexpr Blink kSoulBlink{.period = 1, .flips = 10};

constexpr double kGravity = 0.1;
constexpr double kSwayRate = 0.1;
constexpr double kLeafSway = 0.5;
constexpr double kConfettiFallSpeed = 0.5;
constexpr int kConfettiFallFrames = 90;
constexpr int kHurtMarkSteadyFrames = 5;
constexpr double kSweatDropRun = 8;
constexpr int kSweatDropFrames = 61;
constexpr double kGlyphThrust = 2;
constexpr double kGlyphRestHeight = 7;
constexpr double kGlyphExitMargin = 48;

GameMovieClip& clipOf(const Particle& particle) {
    return particle.sprite->gfxHandleClip();
}

void blinkOut(Particle& particle, Blink blink) {
    if (++particle.counter2 < blink.period) return;
    particle.counter2 = 0;
    particle.sprite->visible = !particle.sprite->visible;
    particle.dead = ++particle.counter3 >= blink.flips;
}

/// Steps through the clip by updates instead of by the clock. Each entry is the last update of a picture.
void stepPictures(Particle& particle, std::initializer_list<int> lastUpdates) {
    const auto* shown = std::ranges::lower_bound(lastUpdates, ++particle.counter1);
    particle.dead = shown == lastUpdates.end();
    if (!particle.dead) clipOf(particle).gotoAndStop(static_cast<int>(shown - lastUpdates.begin()) + 1);
}

/// foo1: updates before it blinks.
void twinkle(Particle& sparkle) {
    if (--sparkle.foo1 <= 0) blinkOut(sparkle, kSlowBlink);
}

/// foo1: updates before it blinks.
void lieAbout(Particle& shard) {
    if (shard.foo1-- < 0) blinkOut(shard, kSlowBlink);
}

/// foo1: sway phase. foo2: updates before it falls. foo3: sway in pixels.
void flutter(Particle& confetti) {
    if (confetti.foo2-- < 0) {
        confetti.yVel = std::min(confetti.yVel + kGravity, kConfettiFallSpeed);
        if (confetti.foo2 <= -kConfettiFallFrames) blinkOut(confetti, kSlowBlink);
    }
    confetti.foo1 += kSwayRate;
    confetti.x_offset = std::sin(confetti.foo1) * confetti.foo3;
}

/// foo1: updates before it may blink. foo3: fall per update. foo4: sway phase.
void driftDown(Particle& leaf) {
    if (leaf.foo1-- < 0 && leaf.z_offset <= 0) blinkOut(leaf, kSlowBlink);
    leaf.foo4 += kSwayRate;
    leaf.z_offset = std::max(leaf.z_offset - leaf.foo3, 0.0);
    if (leaf.z_offset > 0) leaf.xPos += std::sin(leaf.foo4) * kLeafSway;
}

void trickle(Particle& sweatDrop) {
    sweatDrop.yPos = std::min(sweatDrop.yPos + 1, sweatDrop.originalYPos + kSweatDropRun);
    sweatDrop.dead = ++sweatDrop.counter1 >= kSweatDropFrames;
}

void hopOntoLine(Particle& glyph) {
    if (!glyph.goingDownFlag) {
        glyph.yVel -= kGlyphThrust;
        glyph.goingDownFlag = glyph.yPos < glyph.foo3;
        return;
    }
    glyph.yVel += kGlyphThrust;
    if (glyph.yPos + kGlyphRestHeight < glyph.foo3) return;
    glyph.yPos = glyph.foo3 - kGlyphRestHeight;
    glyph.yVel = 0;
    glyph.waitingToGoUpFlag = true;
}

/// foo1: updates before it shows. foo2: updates that it rests. foo3: the line that it hops onto.
void hopAndLeave(Particle& glyph) {
    glyph.sprite->visible = --glyph.foo1 <= 0;
    if (!glyph.waitingToGoUpFlag) {
        if (glyph.foo1 <= 0) hopOntoLine(glyph);
    } else if (glyph.foo2-- <= 0) {
        glyph.yVel -= kGlyphThrust;
        glyph.dead = glyph.yPos <= glyph.level.camera->yPos() - kGlyphExitMargin;
    }
    glyph.container.addChild(*glyph.sprite);
}

/// A puff that is held still waits out of sight for foo1 updates. Tells whether it has since played to its end.
bool hasPuffedAfterWait(Particle& puff) {
    if (puff.DO_NOT_UPDATE && --puff.foo1 <= 0) {
        puff.DO_NOT_UPDATE = false;
        puff.sprite->visible = true;
        clipOf(puff).gotoAndPlay(1);
    }
    return !puff.DO_NOT_UPDATE && clipOf(puff).isComplete();
}

/// foo1, foo2: the point that it is drawn to. It shrinks on the way.
void homeIn(Particle& energy) {
    constexpr double kFrictionGain = 0.05;
    constexpr int kFlickerPeriod = 5;
    const double dx = energy.foo1 - energy.xPos;
    const double dy = energy.foo2 - energy.yPos;
    const double distance = std::hypot(dx, dy);
    energy.dead = distance <= 2;
    if (energy.dead) return;
    energy.xVel += dx / distance;
    energy.yVel += dy / distance;
    energy.friction = std::min(energy.friction + kFrictionGain, 1.0);
    energy.sprite->gotoAndStop(distance > 16 ? 1 : distance < 8 ? 3 : 2);
    clipOf(energy).gotoAndStop(++energy.counter1 % kFlickerPeriod == 0 ? 2 : 1);
}

void riseAsSoul(Particle& soul) {
    if (clipOf(soul).currentFrame() > 0) soul.DO_NOT_UPDATE = false;
    if (clipOf(soul).isComplete()) blinkOut(soul, kSoulBlink);
}

/// Rocks the view and sets off smaller explosions around itself for as long as it lasts.
void setOffChain(Particle& blast) {
    constexpr int kFramesBetweenBlasts = 4;
    constexpr double kSpread = 48;
    if (blast.counter1 == 0) blast.level.camera->shake(8, 10);
    blast.dead = clipOf(blast).isComplete();
    if (++blast.counter1 % kFramesBetweenBlasts != 0) return;
    const double x = blast.xPos + (platform::chance() - 0.5) * kSpread;
    const double y = blast.yPos + (platform::chance() - 0.5) * kSpread;
    blast.level.topParticlesManager->pushParticle(makeSprite(SpriteKind::MediumExplosionParticleSprite), x, y, 0, 0, 0);
}

void splashWhenSpent(Particle& raindrop) {
    raindrop.dead = clipOf(raindrop).isComplete();
    if (raindrop.dead) raindrop.level.particlesManager->createRandomDroplet();
}

}  // namespace

void applyKindRule(Particle& particle) {
    using enum SpriteKind;
    switch (particle.sprite->kind()) {
        case HeroBulletDissolveParticleSprite:
            return stepPictures(particle, {2, 6});
        case ImpactParticleSprite:
            return stepPictures(particle, {4, 6, 10, 14});
        case BlueSparkleParticleSprite:
        case YellowSparkleParticleSprite:
        case RedSparkleParticleSprite:
        case ExtraLifeParticleSprite:
            return twinkle(particle);
        case ConfettiParticleSprite:
            return flutter(particle);
        case WorriedParticleSprite:
            return trickle(particle);
        case PointParticleSprite:
        case RecordParticleSprite:
            return hopAndLeave(particle);
        case GrassLeavesParticleSprite:
        case FlowerPetalsParticleSprite:
            return driftDown(particle);
        case ChestParticleSprite:
            particle.yVel += kGravity;
            return lieAbout(particle);
        case BrokenVaseParticleSprite:
        case BrokenSkullParticleSprite:
        case BrokenSnowballParticleSprite:
        case BrokenGlassParticleSprite:
            return lieAbout(particle);
        case WaterWaveParticleSprite:
        case LavaBubbleParticleSprite:
        case Boss4BulletImpactParticleSprite:
        case MediumExplosionParticleSprite:
            particle.dead = clipOf(particle).isComplete();
            return;
        case ItemExplosionParticleSprite:
        case SmallWhiteExplosionParticleSprite:
        case DarkExplosionParticleSprite:
            if (clipOf(particle).isComplete()) blinkOut(particle, kPuffBlink);
            return;
        case HurtImpactParticleSprite:
            if (++particle.counter1 > kHurtMarkSteadyFrames) blinkOut(particle, kHurtBlink);
            return;
        case DustParticleSprite:
            if (hasPuffedAfterWait(particle)) blinkOut(particle, kDustBlink);
            return;
        case ExplosionParticleSprite:
            particle.dead = hasPuffedAfterWait(particle);
            return;
        case RedEnergyParticleSprite:
            return homeIn(particle);
        case SoulExplosionParticleSprite:
            return riseAsSoul(particle);
        case GiantExplosionParticleSprite:
            return setOffChain(particle);
        case WaterBackgroundParticleSprite:
            return splashWhenSpent(particle);
        default:
            return;  // Anything else just moves, until its slot is needed again.
    }
}
