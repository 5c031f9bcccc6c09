/*
 * Flies, ends and draws a single reusable bullet slot. assignNewValues() loads a shot and looks up
 * the traits for its sprite; the traits and a few checks for special kinds then steer every
 * update. Whatever ends a shot sets `dead`, while the sprite stays until removeSprite() empties
 * the slot. The traits have to be set before a shot is updated or drawn, since those steps read
 * them without a null test.
 */
#include "entities/bullets/Bullet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/LevelPhysics.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/GameCamera.h"
#include "platform/display/Image.h"

struct BulletKind {
    SpriteKind look;
    int range = 0;  ///< In tiles; 0 for a bullet that flies until it hits something.
    // Moves the drawn sprite and the dissolve effect only; the hit box stays centred on the
    // position.
    double ground_y_offset = 0;
    double boxSize = 8;
    bool isFire = false;
    bool passesWalls = false;
};

namespace {

using enum SpriteKind;

// Serves any look that the table lacks. is() compares against the traits, so such a shot answers
// to CometBulletSprite whatever its picture is.
constexpr BulletKind kPlainBullet{.look = CometBulletSprite};
constexpr std::array kKinds{
    BulletKind{.look = HeroFireBulletSprite, .range = Hero::kBulletRange, .ground_y_offset = -2, .isFire = true},
    BulletKind{.look = EnemyWaterBulletSprite, .range = 4, .ground_y_offset = -4},
    BulletKind{.look = EnemyFireBulletSprite, .range = 3, .ground_y_offset = -4, .isFire = true, .passesWalls = true},
    BulletKind{.look = FireTraceBulletSprite, .isFire = true},
    BulletKind{.look = Boss4BulletSprite, .boxSize = 16},
    BulletKind{.look = Boss5BulletSprite, .boxSize = 24, .passesWalls = true},
};

constexpr int kBulletSize = 16;
constexpr int kTrailSteadyFrames = 59;
constexpr int kTrailBlinkFrames = 3;
constexpr int kTrailFrames = 90;
constexpr double kAimedSpeed = 2;
constexpr double kLandingDistance = 2;
constexpr double kThrowHeight = 48;
constexpr double kLandingDustRadius = 12;
constexpr int kBouncePause = 11;
constexpr int kBounces = 4;

const BulletKind& kindOf(SpriteKind look) {
    const auto* found = std::ranges::find(kKinds, look, &BulletKind::look);
    return found == kKinds.end() ? kPlainBullet : *found;
}

/// Where a box overlaps the first solid tile that it meets; empty if it meets none.
platform::Rect overlapWithWall(const platform::Rect& box, const LevelData& grid) {
    constexpr double kTile = Utils::TILE_WIDTH;
    // The scan runs row by row from the top left, so where a box meets several solid tiles the
    // uppermost one decides the overlap.
    for (int row = Entity::tileOf(box.y); row <= Entity::tileOf(box.bottom()); ++row) {
        for (int column = Entity::tileOf(box.x); column <= Entity::tileOf(box.right()); ++column) {
            const platform::Rect tile{column * kTile, row * kTile, kTile, kTile};
            if (grid.getTileValueAt(column, row) == LevelData::TILE_SOLID && box.intersects(tile)) {
                return box.intersection(tile);
            }
        }
    }
    return {};
}

}  // namespace

Bullet::Bullet(Level& owner) : Entity(owner, 0, 0, 0) {
    kind = "Bullet";
    WIDTH = HEIGHT = kBulletSize;
}

void Bullet::assignNewValues(std::unique_ptr<RecipeSprite> picture, double x, double y, int direction, double newSpeed,
                             double speedKept, double p1, double p2, double p3, double p4) {
    removeSprite();
    // This has to read the picture before setSprite() below takes it over.
    traits = &kindOf(picture->kind());
    xPos = originalXPos = x;
    yPos = originalYPos = y;
    DIRECTION = direction;
    speed = newSpeed;
    friction = speedKept;
    setZeroVelocity();
    foo1 = p1;
    foo2 = p2;
    foo3 = p3;
    foo4 = p4;
    counter_1 = counter_2 = 0;
    dead = false;
    setSprite(std::move(picture));
    // Comes last because it needs the sprite in place, and because aimAtHero() sets a velocity
    // that setZeroVelocity() would wipe out.
    applyKind();
}

void Bullet::applyKind() {
    IS_HERO_BULLET = is(HeroFireBulletSprite);
    POWER = IS_HERO_BULLET ? level.hero->getBulletPower() : 1;
    aabb = aabbPhysics = {-traits->boxSize / 2, -traits->boxSize / 2, traits->boxSize, traits->boxSize};
    assignRandomName();
    if (is(EnemyFireBulletSprite)) sprite->name = "top";  // It flies over what it passes through.
    if (is(Boss4BulletSprite)) aimAtHero();
}

bool Bullet::is(SpriteKind look) const {
    return sprite && traits->look == look;
}

bool Bullet::isFireBullet() const {
    return sprite && traits->isFire;
}

// Aims once, at where the hero stands at launch. The landing test measures to (foo1, foo2)
// instead, so that point has to lie on the line of flight.
void Bullet::aimAtHero() {
    const double angle = std::atan2(level.hero->getMidYPos() - yPos, level.hero->getMidXPos() - xPos);
    xVel = std::cos(angle) * kAimedSpeed;
    yVel = std::sin(angle) * kAimedSpeed;
    setShadow("entity_shadow_2_3");
}

// The endings judge the position left by the previous move. A bounce changes DIRECTION after
// steer() has run, so the new course begins with the next update.
void Bullet::update() {
    steer();
    if (is(FireTraceBulletSprite)) burnOut();
    if (is(Boss4BulletSprite)) landAtTarget();
    if (is(Boss5BulletSprite)) bounceOffWalls();
    if (isOutOfRange()) dissolve();
    xPos += xVel;
    yPos += yVel;
}

void Bullet::steer() {
    if (is(Boss4BulletSprite)) {
        // A factor below 1 also limits how far the shot can fly: 0.98 at a starting speed of 2
        // gives at most 2 x 0.98 / 0.02 = 98 pixels.
        xVel *= friction;
        yVel *= friction;
        return;
    }
    // The velocity is rebuilt from DIRECTION each time, so turning DIRECTION is enough to turn the
    // shot, and friction has no effect on these kinds.
    setVelocityAhead(speed);
    if (is(Boss5BulletSprite)) {
        // It flies on the diagonal between its direction and its left hand.
        const Step aside = stepOf(getSxDirection());
        xVel += aside.x * speed;
        yVel += aside.y * speed;
    }
}

void Bullet::burnOut() {
    // The first flip comes at frame 62, as 62 - 59 = 3, and then every third frame until the trail
    // dies at 90.
    const int blinkingFor = ++counter_1 - kTrailSteadyFrames;
    if (blinkingFor > 0 && blinkingFor % kTrailBlinkFrames == 0) sprite->visible = !sprite->visible;
    if (counter_1 >= kTrailFrames) dead = true;
}

// The range ends in the middle of a tile.
bool Bullet::isOutOfRange() const {
    if (traits->range == 0) return false;
    // A range of 2 gives a reach of 1.5 tiles. It counts from the edge of the starting tile, so
    // shots fired the same way from anywhere in that tile end on the same line.
    const double reach = traits->range * Utils::TILE_WIDTH - Utils::HALF_TILE_WIDTH;
    const double startX = tileOf(originalXPos) * Utils::TILE_WIDTH;
    const double startY = tileOf(originalYPos) * Utils::TILE_HEIGHT;
    switch (DIRECTION) {
        case UP:
            return yPos <= startY - reach;
        case DOWN:
            return yPos > startY + reach;
        case LEFT:
            return xPos <= startX - reach;
        default:
            return xPos >= startX + reach;
    }
}

void Bullet::dissolve() {
    dead = true;
    level.particlesManager->pushParticle(makeSprite(HeroBulletDissolveParticleSprite), xPos,
                                         yPos + traits->ground_y_offset, 0, 0, 0);
}

void Bullet::landAtTarget() {
    // With friction no greater than 1 a step is at most 2 pixels, so a shot on course cannot jump
    // over this circle, which is 4 across.
    if (std::hypot(foo1 - xPos, foo2 - yPos) > kLandingDistance) return;
    dead = true;
    SoundSystem::PlaySound("boss_4_bullet_impact");
    level.camera->shake();
    level.particlesManager->createDust(xPos, yPos, kLandingDustRadius);
    level.particlesManager->pushParticle(makeSprite(Boss4BulletImpactParticleSprite), xPos, yPos, 0, 0, 0);
    if (foo3 > 0)
        level.blocksManager->createSkullBlockAt(getTileX() * Utils::TILE_WIDTH, getTileY() * Utils::TILE_HEIGHT);
}

void Bullet::bounceOffWalls() {
    // Beyond the grid there is nothing to bounce off, and the boss stays away until its last shot has ended.
    if (level.levelData->getTileValueAt(getTileX(), getTileY()) == LevelData::OUTSIDE) dead = true;
    // The counter is set to 10 after a bounce, so 11 updates return here while the shot gets
    // clear. Without the pause, the same overlap could turn it again.
    if (counter_1-- >= 0) return;
    const platform::Rect overlap = overlapWithWall(getAABB(), *level.levelData);
    if (overlap.empty()) return;
    const bool offFloorOrCeiling = overlap.width > overlap.height;
    // Example: DIRECTION UP flies up and to the left. A ceiling gives a wide overlap, so it turns
    // to LEFT and flies left and down; a side wall gives a tall one, so it turns to RIGHT and
    // flies right and up.
    DIRECTION = offFloorOrCeiling == isVerDirection(DIRECTION) ? getSxDirection() : getDxDirection();
    counter_1 = kBouncePause - 1;
    if (++counter_2 == kBounces) burstIntoSnow();
}

void Bullet::burstIntoSnow() {
    dead = true;
    level.topParticlesManager->pushParticle(makeSprite(ItemExplosionParticleSprite), xPos, yPos, 0, 0, 0);
    const LevelData& grid = *level.levelData;
    const double x = getTileX() * Utils::TILE_WIDTH;
    const double y = getTileY() * Utils::TILE_HEIGHT;
    // A block is left only on a free tile of the inner area, and only while the hero is in that
    // area too. Otherwise the burst is just the effect.
    if (grid.INNER_AREA.contains({level.hero->getMidXPos(), level.hero->getMidYPos()}) &&
        grid.INNER_AREA.contains({x, y}) && grid.getTileValueAt(getTileX(), getTileY()) == LevelData::TILE_FREE) {
        level.blocksManager->createSnowBlockAt(x, y);
    }
}

void Bullet::bulletToLevelCollisionDetection() {
    // The kinds that skip this check end in other ways: one by its range, the other by its count
    // of bounces.
    if (!traits->passesWalls) level.levelPhysics->collisionDetectionMap(*this);
}

void Bullet::wallCollision() {
    impact();
}

void Bullet::updateScreenPosition(const ScreenCamera& camera) {
    Entity::updateScreenPosition(camera);
    sprite->y += traits->ground_y_offset;
    if (shadow) placeThrownShadow();
}

// A thrown shot comes down as it flies, so its shadow closes in from below.
void Bullet::placeThrownShadow() {
    const double whole = std::hypot(foo1 - originalXPos, foo2 - originalYPos);
    const double flown = std::hypot(xPos - originalXPos, yPos - originalYPos);
    shadow->x = sprite->x - Utils::HALF_TILE_WIDTH;
    // The shadow starts 48 below the sprite, is 24 below it halfway and meets it at the target.
    // The comparison also avoids a division by zero when the target is the starting point.
    shadow->y = sprite->y + (flown < whole ? std::floor(kThrowHeight * (1 - flown / whole)) : 0);
}

void Bullet::removeSprite() {
    sprite.reset();
    shadow.reset();
}
