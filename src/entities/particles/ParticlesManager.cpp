/*
 * Fills a ring of particle slots and steps those in use. The emitters choose sprites, aims and
 * timings and pass them through `pushParticle`; what foo1 to foo4 mean is settled by the rule for
 * the sprite's kind, so the two must agree. `update` also feeds a confetti stream that outlasts
 * the call that began it. A slot is freed as soon as a step marks its particle dead.
 */
#include "entities/particles/ParticlesManager.h"

#include <cmath>
#include <string>

#include "entities/Hero.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"

namespace {

using platform::chance;

constexpr int kConfettiBurst = 5;
constexpr double kConfettiBurstRadius = 12;
constexpr int kConfettiStream = 11;
constexpr double kConfettiStreamSpread = 10;

constexpr int kGlyphDelay = 5;
constexpr int kGlyphRest = 1000;
constexpr int kGlyphHop = 14;

constexpr int kLoneSparkle = -100;
constexpr double kDropletMargin = 32;

/// Emitters aim by an angle: 0 points down the screen, and a quarter turn points right.
platform::Point toward(double angle, double length) {
    return {length * std::sin(angle), length * std::cos(angle)};
}

/// The eighth glyph is the narrow one: a 7, or the exclamation mark.
int glyphWidth(char glyph) {
    return glyph == '7' ? 4 : 8;
}

// Any colour that is not listed here gives red sparkles.
SpriteKind sparkleOf(std::string_view colour) {
    if (colour == "yellow") return SpriteKind::YellowSparkleParticleSprite;
    if (colour == "blue") return SpriteKind::BlueSparkleParticleSprite;
    if (colour == "frog") return SpriteKind::FrogBulletSparkleParticleSprite;
    return SpriteKind::RedSparkleParticleSprite;
}

// Skips free slots, as the steps read the sprite without a check. The dead flag is read after the
// step, so a particle that ends in this update is not drawn again.
void advance(RingPool<Particle>& particles, void (Particle::*step)()) {
    for (Particle& particle : particles) {
        if (!particle.sprite) continue;
        (particle.*step)();
        if (particle.dead) particle.removeSprite();
    }
}

void sendToBack(const Particle& particle) {
    particle.container.addChildAt(*particle.sprite, 0);
}

}  // namespace

ParticlesManager::ParticlesManager(Level& owner, platform::Container& layer)
    : particles(particlesAmount, owner, layer), level(owner) {}

Particle& ParticlesManager::pushParticle(std::unique_ptr<RecipeSprite> sprite, double x, double y, double xVel,
                                         double yVel, double friction, double foo1, double foo2, double foo3,
                                         double foo4) {
    return particles.take(std::move(sprite), x, y, xVel, yVel, friction, foo1, foo2, foo3, foo4);
}

Particle& ParticlesManager::pushBackParticle(std::unique_ptr<RecipeSprite> sprite, double x, double y, double xVel,
                                             double yVel, double friction, double foo1, double foo2, double foo3,
                                             double foo4) {
    Particle& particle = pushParticle(std::move(sprite), x, y, xVel, yVel, friction, foo1, foo2, foo3, foo4);
    sendToBack(particle);
    return particle;
}

void ParticlesManager::update() {
    // The stream goes first, so confetti born in this update also takes its first step in it.
    updateConfettiStream();
    advance(particles, &Particle::update);
}

void ParticlesManager::updateFreeze() {
    // During a freeze the confetti stream stands still too, as only `update` feeds it.
    advance(particles, &Particle::updateFreeze);
}

void ParticlesManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Particle& particle : particles) {
        if (particle.sprite) particle.updateScreenPosition(camera);
    }
}

// A burst at once, then a stream from the same point. A second call while the stream still runs
// moves it to the new point and starts its count afresh.
void ParticlesManager::confettiExplosion(double x, double y) {
    confetti_xPos = x;
    confetti_yPos = y;
    confettiLeft = kConfettiStream;
    confettiWait = 0;
    for (int i = 0; i < kConfettiBurst; ++i) {
        // The angles are 108, 144, 180, 216 and 252 degrees. As 180 points up the screen, the five
        // pieces fan out evenly over the upper half, from right to left.
        const double angle = i * (kPi / kConfettiBurst) + kPi / (2 * kConfettiBurst) + kPi / 2;
        const platform::Point offset = toward(angle, kConfettiBurstRadius);
        pushConfetti(x + offset.x, y + offset.y, toward(angle, 3), 0.89);
    }
}

void ParticlesManager::updateConfettiStream() {
    // The wait is tested before it is lowered, and must fall below 0. A wait of 2 thus skips three
    // updates and emits on the fourth, and the 0 set by `confettiExplosion` skips one.
    if (confettiLeft == 0 || confettiWait-- >= 0) return;
    confettiWait = toInt(2 + chance() * 2);
    --confettiLeft;
    const double x = confetti_xPos + (chance() * 2 - 1) * kConfettiStreamSpread;
    const double y = confetti_yPos + (chance() * 2 - 1) * kConfettiStreamSpread;
    // A random aim in the upper half again, from right through up to left, but slower than the
    // burst.
    pushConfetti(x, y, toward(kPi / 2 + chance() * kPi, 1), 0.95);
}

void ParticlesManager::pushConfetti(double x, double y, platform::Point velocity, double friction) {
    const double swayPhase = chance() * kPi;
    const double hangTime = chance() * 10;
    const double sway = 2 + chance() * 2;
    // `flutter` reads these last three as foo1, foo2 and foo3.
    pushParticle(makeSprite(SpriteKind::ConfettiParticleSprite), x, y, velocity.x, velocity.y, friction, swayPhase,
                 hangTime, sway);
}

void ParticlesManager::recordParticles(double x, double y, std::string_view text) {
    pushGlyphRow(x, y, text, SpriteKind::RecordParticleSprite);
}

void ParticlesManager::pointsParticles(double x, double y, int amount) {
    pushGlyphRow(x, y, std::to_string(amount), SpriteKind::PointParticleSprite);
}

void ParticlesManager::pushGlyphRow(double x, double y, std::string_view text, SpriteKind glyphs) {
    double pen = x;
    // Moves the start left by half of the row's width. The text "17" is 8 + 4 = 12 wide, so its
    // first glyph goes to x - 6 and its second to x + 2.
    for (const char glyph : text) pen -= halfOf(glyphWidth(glyph));
    // `hopOntoLine` brings a glyph to rest 7 above this line, so 21 above `y`.
    const int landingLine = toInt(y) - kGlyphHop;
    const int rowWait = kGlyphRest + 3 * static_cast<int>(text.size());

    int delay = 0;
    for (const char glyph : text) {
        auto sprite = makeSprite(glyphs);
        // Frames count from 1, so '0' shows frame 1 and '7' frame 8. The text must hold digits
        // only.
        sprite->gotoAndStop(glyph - '0' + 1);
        sprite->gfxHandleClip().gotoAndStop(1);
        sprite->name = "top";
        // A later glyph shows later and rests for less. In a row of two, `rowWait` is 1006: the
        // first has delay 0 and rests 1006 updates, the second has delay 5 and rests 1006 - 5 + 2
        // = 1003.
        const int wait = delay == 0 ? rowWait : rowWait - delay + 2;  // So the row leaves almost as one.
        pushParticle(std::move(sprite), pen, y, 0, -0.25, 0.92, delay, wait, landingLine);
        pen += glyphWidth(glyph);
        delay += kGlyphDelay;
    }
}

void ParticlesManager::itemSparkles(std::string_view colour, double x, double y, int width, const Entity* entity,
                                    double xOffset, double yOffset) {
    const bool alone = width == kLoneSparkle;
    // Only the sign of `width` and the one special value count; its size changes nothing else.
    const int count = alone ? 1 : width < 0 ? 2 : 4;
    const double sector = 2 * kPi / count;
    for (int i = 0; i < count; ++i) {
        const bool big = i % 2 == 0;
        auto sprite = makeSprite(sparkleOf(colour));
        sprite->gfxHandleClip().gotoAndStop(big ? 1 : 2);
        // Each sparkle gets a random aim within its own sector, so four of them never all fly the
        // same way. A lone one may go anywhere.
        const platform::Point velocity = toward(i * sector + chance() * sector, alone ? 1 : 8);
        // Even-numbered sparkles are the big ones, and start to blink after 15 updates instead of
        // 10.
        Particle& sparkle = pushParticle(std::move(sprite), x, y, velocity.x, velocity.y, 0.7, big ? 15 : 10);
        // The offsets show only on a sparkle that follows an entity, because drawing reads the
        // set-up point only then. They must be added here, after the push has set that point.
        sparkle.originalXPos += xOffset;
        sparkle.originalYPos += yOffset;
        // Sparkles for the hero stay where they were born, behind the rest of the layer. Any other
        // entity is followed, and then `x` and `y` count from its position. A null entity leaves
        // them free.
        if (entity == level.hero.get()) {
            sendToBack(sparkle);
        } else {
            sparkle.setEntity(entity);
        }
    }
}

void ParticlesManager::hurtImpactParticle(const Entity& entity, double x, double y) {
    platform::Point way{x - entity.getMidXPos(), y - entity.getMidYPos()};
    if (way.x == 0 && way.y == 0) {
        // A hit from dead centre has no side of its own: it came from what the entity was facing.
        const Entity::Step ahead = Entity::stepOf(Entity::wrapDirection(entity.DIRECTION));
        way = {static_cast<double>(ahead.x), static_cast<double>(ahead.y)};
    }
    // Scales the way to the mean of half the width and half the height. For a 16 by 16 entity and
    // a way of (3, 4), that is 8 / 5 = 1.6, which puts the mark at (4.8, 6.4) from the middle. The
    // way must not be zero here, as its length is the divisor.
    const double toRim = (entity.WIDTH + entity.HEIGHT) / 4.0 / std::hypot(way.x, way.y);
    pushParticle(makeSprite(SpriteKind::HurtImpactParticleSprite), entity.getMidXPos() + way.x * toRim,
                 entity.getMidYPos() + way.y * toRim, 0, 0, 0);
}

void ParticlesManager::createDust(double x, double y, double radius) {
    constexpr int kLatePuffs = 3;
    const int count = chance() > 0.5 ? kLatePuffs + 1 : kLatePuffs;
    double angle = chance() * 2 * kPi;
    for (int i = 0; i < count; ++i) {
        angle += kPi / 2 + chance() * kPi;  // At least a quarter turn from the puff before, either way round.
        const platform::Point offset = toward(angle, radius);
        const platform::Point velocity = toward(angle, 2);
        Particle& puff = pushParticle(makeSprite(SpriteKind::DustParticleSprite), x + offset.x, y + offset.y,
                                      velocity.x, velocity.y, 0.8);
        // The fourth puff, present about half the time, skips the wait and shows at once.
        if (i == kLatePuffs) break;
        puff.foo1 = toInt(10 + chance() * 10);
        // Set after the push, since `assignNewValues` clears it for this kind. Until
        // `hasPuffedAfterWait` lets the puff go, it keeps its place and its full speed.
        puff.DO_NOT_UPDATE = true;
        puff.sprite->visible = false;
    }
}

void ParticlesManager::pushRipple(double x, double y) {
    pushBackParticle(makeSprite(SpriteKind::WaterWaveParticleSprite), x, y, 0, 0, 0).sprite->name = "bottom";
}

void ParticlesManager::createRandomDroplet() {
    const platform::Rect view = level.camera->getCameraRect();
    const double x = view.x + chance() * view.width;
    // Keeps ripples 32 pixels away from the top and bottom of the view: with a height of 240, they
    // fall between 32 and 208.
    const double y = view.y + kDropletMargin + chance() * (view.height - 2 * kDropletMargin);
    // Goes to the level's own manager, whichever manager was asked.
    level.particlesManager->pushRipple(x, y);
}
