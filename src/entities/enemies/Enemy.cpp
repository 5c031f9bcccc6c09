/*
 * Gives enemies their shared exits from play and the collision tests that lead to them. A hit or a
 * squash sets a state, whose entry function prepares sound, shake or counters; update() then
 * blinks a hurt or defeated sprite and sends END_ACTION, until the dead state raises `dead`. Hurt
 * leads straight to dead, while squished passes through defeated, where the score is added.
 * Subclasses also find helpers here for probing tiles, spotting the hero and turning toward it.
 */
#include "entities/enemies/Enemy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/bullets/Bullet.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/cameras/GameCamera.h"
#include "platform/runtime/Chance.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kFramesPerBlink = 5;
// Eight toggles, five frames apart, make an exit of 40 frames; an even number leaves the
// visibility as it began.
constexpr int kBlinks = 8;
constexpr int kHurtPointsShown = 100;
constexpr double kHurtShake = 3;
constexpr int kTintFrames = 2;
constexpr int kVanishFrames = 120;
constexpr int kFramesPerVanishBlink = 3;
constexpr int kReAimFrames = 60;
constexpr double kNoReAimBand = 72;  // Along the bottom of the outer area.
constexpr std::size_t kLongestName = 64;

}  // namespace

Enemy::Enemy(Level& owner, double x, double y, int direction) : BrainEntity(owner, x, y, direction) {
    stateMachine.setRule(IS_HURT_STATE, END_ACTION, IS_DEAD_STATE);
    stateMachine.setRule(IS_SQUISHED_STATE, END_ACTION, IS_DEFEATED_STATE);
    stateMachine.setRule(IS_DEFEATED_STATE, END_ACTION, IS_DEAD_STATE);

    stateMachine.setFunctionToState(IS_HURT_STATE, [this] { hurtAnimation(); });
    stateMachine.setFunctionToState(IS_SQUISHED_STATE, [this] { squishedAnimation(); });
    stateMachine.setFunctionToState(IS_DEFEATED_STATE, [this] { defeatedAnimation(); });
    stateMachine.setFunctionToState(IS_DEAD_STATE, [this] { deadAnimation(); });
}

void Enemy::update() {
    BrainEntity::update();
    if (isIn(IS_HURT_STATE) || isIn(IS_DEFEATED_STATE)) blinkOut();
    if (IS_VANISHING) vanish();
    fadeTint();
    leaveIfOutside();
}

void Enemy::blinkOut() {
    if (++counter_1 < kFramesPerBlink) return;
    counter_1 = 0;
    toggleVisibility();
    // The points appear with the first toggle, on the fifth frame, and only once per exit.
    if (++counter_2 == 1) showPoints();
    if (counter_2 < kBlinks) return;

    if (isIn(IS_HURT_STATE)) {
        level.particlesManager->pushParticle(makeSprite(SpriteKind::ItemExplosionParticleSprite), getMidXPos(),
                                             getMidYPos() - 4, 0, 0, 0);
    }
    stateMachine.performAction(END_ACTION);
}

// A hurt enemy shows a fixed 100 whatever its `point_amount`; only the defeated state adds to the
// score here.
void Enemy::showPoints() {
    const int points = isIn(IS_HURT_STATE) ? kHurtPointsShown : point_amount;
    if (points <= 0) return;
    if (isIn(IS_DEFEATED_STATE)) Utils::AddPoints(points);
    level.topParticlesManager->pointsParticles(getMidXPos(), getMidYPos(), points);
}

// Toggles on every third call and ends on the 120th. It keeps its own counter because
// resetCounters() may clear the others while it runs.
void Enemy::vanish() {
    if (++vanish_counter_1 % kFramesPerVanishBlink == 0) toggleVisibility();
    if (vanish_counter_1 >= kVanishFrames) dead = true;
}

void Enemy::fadeTint() {
    if (tint_counter > 0 && --tint_counter == 0) sprite->filter.reset();
}

// A squished enemy is exempt, since it has been handed to a block; blockWentOutside() ends it
// instead.
void Enemy::leaveIfOutside() {
    if (IS_MINION && !isIn(IS_SQUISHED_STATE) && !getAABB().intersects(level.levelData->OUTER_AREA)) dead = true;
}

// Hurt is not included, so a block can still squash an enemy that is blinking out.
bool Enemy::isOutOfPlay() const {
    return stateMachine.isAnyOf(IS_SQUISHED_STATE, IS_DEFEATED_STATE, IS_DEAD_STATE);
}

bool Enemy::blockToEnemyCollisionDetection(const Block& block) const {
    return !isOutOfReach() && !isOutOfPlay() && block.getAABB().intersects(getAABBPhysics());
}

void Enemy::blockToEnemyCollision(Block& block) {
    stateMachine.setState(IS_SQUISHED_STATE);
    block.assignSquishedEntity(*this);
}

bool Enemy::bulletToEnemyCollisionDetection(const Bullet& bullet) const {
    return !isOutOfReach() && energy > 0 && bullet.getAABB().intersects(getAABB());
}

// A hit during the flash does not prolong it. With an energy of 2 and a POWER of 1, the first
// bullet leaves 1 and the second starts the hurt state.
void Enemy::bulletToEnemyCollision(const Bullet& bullet) {
    if (tint_counter == 0) {
        sprite->filter = kRedFlash;
        tint_counter = kTintFrames;
    }
    energy -= bullet.POWER;
    if (energy <= 0) stateMachine.setState(IS_HURT_STATE);
}

// Tests `redAABB`, not the box that bullets use, so the two can be sized separately.
bool Enemy::enemyToHeroCollisionDetection(const Hero& hero) {
    if (dead || IS_VANISHING || isIn(IS_HURT_STATE) || isOutOfPlay() || isHarmless()) return false;
    return hero.getAABBPhysics().intersects(getRedAABB());
}

void Enemy::defeated() {
    stateMachine.setState(IS_DEFEATED_STATE);
}

// Goes through the defeated state instead of raising `dead` at once, so the enemy still blinks and
// scores.
void Enemy::setDead() {
    defeated();
}

void Enemy::bombHurt() {
    if (!dead && !isIn(IS_HURT_STATE) && !isOutOfPlay()) stateMachine.setState(IS_HURT_STATE);
}

void Enemy::setVanishing() {
    IS_VANISHING = true;
}

void Enemy::hurtAnimation() {
    level.camera->shake(kHurtShake);
    // blinkOut() counts on from these values; leftovers from flight would cut the blinking short.
    resetCounters();
}

void Enemy::squishedAnimation() {
    SoundSystem::PlaySound("block_enemy_hit");
    setZeroVelocity();
    sprite->visible = true;  // The block may have caught it between two blinks.
}

void Enemy::defeatedAnimation() {
    resetCounters();
}

void Enemy::deadAnimation() {
    dead = true;
}

bool Enemy::isOpenGround(int ahead, int toDx, bool innerOnly) const {
    return probeTileValue(ahead, toDx, innerOnly) == LevelData::TILE_FREE &&
           probeSpecialTileValue(ahead, toDx, innerOnly) != LevelData::SPECIAL_SPIKES;
}

bool Enemy::isWalledIn(int distance, bool innerOnly) const {
    return !isOpenGround(distance, 0, innerOnly) && !isOpenGround(-distance, 0, innerOnly) &&
           !isOpenGround(0, distance, innerOnly) && !isOpenGround(0, -distance, innerOnly);
}

int Enemy::getTilesDifferenceFromHero() const {
    return std::abs(level.hero->getTileMidX() - getTileMidX()) + std::abs(level.hero->getTileMidY() - getTileMidY());
}

// Steps the whole tile distance along `direction` and checks that this lands on the hero. With the
// hero 2 right and 1 down the distance is 3, and the tile 3 to the right is not the hero's, so
// RIGHT fails. On a shared tile the distance is 0 and every direction matches.
bool Enemy::isHeroInLine(int direction, int range) const {
    const Step step = stepOf(direction);
    const int distance = getTilesDifferenceFromHero();
    return distance <= range + 1 && level.hero->getTileMidX() == getTileMidX() + step.x * distance &&
           level.hero->getTileMidY() == getTileMidY() + step.y * distance;
}

bool Enemy::canSeeHeroToward(int direction, int range) const {
    if (!isHeroInLine(direction, range)) return false;

    // The scan starts on the upper or left of the two tiles and stops short of the other, whichever is the hero's.
    const int column = std::min(getTileMidX(), level.hero->getTileMidX());
    const int row = std::min(getTileMidY(), level.hero->getTileMidY());
    const Step step = stepOf(isHorDirection(direction) ? RIGHT : DOWN);
    const int distance = getTilesDifferenceFromHero();
    // With columns 3 and 6 this reads 3, 4 and 5. On a shared tile it reads nothing and the hero
    // counts as seen.
    for (int i = 0; i < distance; ++i) {
        if (level.levelData->getTileValueAt(column + step.x * i, row + step.y * i) == LevelData::TILE_SOLID) {
            return false;
        }
    }
    return true;
}

bool Enemy::isHeroInsideInnerArea() const {
    return level.levelData->INNER_AREA.contains({level.hero->getMidXPos(), level.hero->getMidYPos()});
}

// Offsets of 10 right and 4 down turn it right; 5 and 5 turn it down. Only an exact overlap uses
// `whenOnTopOfIt`.
void Enemy::faceHero(int whenOnTopOfIt) {
    const double dx = level.hero->getMidXPos() - getMidXPos();
    const double dy = level.hero->getMidYPos() - getMidYPos();
    if (std::abs(dx) > std::abs(dy)) {
        changeDirection(dx < 0 ? LEFT : RIGHT);
    } else if (dy != 0) {
        changeDirection(dy < 0 ? UP : DOWN);
    } else {
        changeDirection(whenOnTopOfIt);
    }
}

bool Enemy::isAlignedAlongFacing() const {
    return (isHorDirection(DIRECTION) ? getTileXDiff() : getTileYDiff()) == 0;
}

bool Enemy::reAimInFlight() {
    // Counting from zero, 61 calls stop here and the 62nd goes on. The counter is cleared only by
    // a successful turn, so until then each later call tries again.
    if (counter_1++ <= kReAimFrames) return false;

    platform::Rect reAimBox = level.levelData->OUTER_AREA;
    reAimBox.height -= kNoReAimBand;
    if (!isAlignedAlongFacing() || !reAimBox.contains({getMidXPos(), getMidYPos()})) return false;
    counter_1 = 0;
    faceHero(UP);
    return true;
}

void Enemy::playSoundInView(std::string_view sound) const {
    if (isInsideInnerScreen()) SoundSystem::PlaySound(sound);
}

void Enemy::toggleVisibility() {
    sprite->visible = !sprite->visible;
}

void Enemy::assignRandomName() {
    assignRandomNameTo(*sprite);
}

void Enemy::assignRandomNameTo(platform::DisplayObject& picture, double randomBelow) const {
    // Enemies are renamed in mid-play, so the name is built without touching the heap again.
    std::array<char, kLongestName> name{};
    // At 48, 72 with a draw of 0.5 and a bound of 1000 this writes "enemy_48_72_500". Longer text
    // is cut at 63 characters, so it fits the reserved capacity.
    std::snprintf(name.data(), name.size(), "enemy_%g_%g_%g", xPos, yPos, platform::chance() * randomBelow);
    picture.name.reserve(kLongestName);
    picture.name = name.data();
}
