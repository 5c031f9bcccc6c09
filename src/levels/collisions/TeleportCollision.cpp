#include "levels/collisions/TeleportCollision.h"

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "levels/blocks/Block.h"
#include "sprites/RecipeSprite.h"

namespace {

// The middle of the tile, in whole pixels from its corner. A hero that only clips the edge stays.
constexpr int kWindowStart = 6;
constexpr int kWindowEnd = 18;

constexpr int kSparkleAfter = 2;
constexpr double kSparkleRadius = 8;

bool isInWindow(double coordinate) {
    const int offset = toInt(std::fmod(coordinate, Utils::TILE_WIDTH));
    return offset >= kWindowStart && offset <= kWindowEnd;
}

}  // namespace

TeleportCollision::TeleportCollision(Level& owner, double x, double y) : Collision(owner, x, y) {
    layOn(*Utils::world, SpriteKind::TeleportCollisionSprite);
}

void TeleportCollision::update() {
    IS_WORKING = isTileFree();
    if (sparkleCounter++ > kSparkleAfter && IS_WORKING) {
        sparkleCounter = -toInt(5 + platform::chance() * 10);
        emitSparkle();
    }
}

void TeleportCollision::checkEntitiesCollision() {
    if (!IS_WORKING || !otherTeleport || !otherTeleport->IS_WORKING) return;
    if (level.hero->isIn(Hero::IS_PUSHING_STATE)) return;
    if (!isHeroInWindow()) {
        IS_HERO_INSIDE = false;
        return;
    }
    if (IS_HERO_INSIDE || !otherTeleport->isClearToLandOn()) return;
    level.hero->teleportTo(*otherTeleport);
    IS_HERO_INSIDE = true;
}

void TeleportCollision::emitSparkle() const {
    auto sparkle = makeSprite(SpriteKind::BlueSparkleParticleSprite);
    sparkle->gfxHandleClip().gotoAndStop(1 + Utils::RandomIndex(2));
    const double angle = platform::chance() * 2 * kPi;
    const double riseSpeed = 0.25 + platform::chance() * 0.25;
    const double holdFrames = 5 + platform::chance() * 15;
    level.particlesManager->pushParticle(std::move(sparkle), getMidXPos() + std::sin(angle) * kSparkleRadius,
                                         getMidYPos() + std::cos(angle) * kSparkleRadius, 0, -riseSpeed, 1, holdFrames);
}

bool TeleportCollision::isHeroInWindow() const {
    return isHeroOnTile() && isInWindow(level.hero->getMidXPos()) && isInWindow(level.hero->getMidYPos());
}

/// `IS_WORKING` is not enough: it may be a frame old, and a moving block leaves its tile free until the teleport ends
/// the push and sets it down there.
bool TeleportCollision::isClearToLandOn() const {
    return isTileFree() && !blocks().any(tile(), [](const Block& block) { return block.isMoving(); });
}
