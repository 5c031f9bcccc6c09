/*
 * Adds a shooting state between standing and walking. On each frame of a stand, watch() glances
 * about and asks the subclass through decideToShoot(); a yes stops the enemy and starts the
 * volley, which counts its own frames. Afterwards it walks on rather than finishing the stand.
 */
#include "entities/enemies/ShooterEnemy.h"

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/bullets/BulletsManager.h"
#include "levels/Level.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action SHOOT_ACTION{"SHOOT_ACTION"};
constexpr int kShootSlot = 6;
constexpr int kWindUpFrames = 16;
constexpr int kFramesPerShot = 7;
constexpr double kBulletSpeed = 2;

}  // namespace

ShooterEnemy::ShooterEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, const Volley& shots)
    : StalkerEnemy(owner, x, y, direction, row), volley(shots) {
    stateMachine.setRule(IS_STANDING_STATE, SHOOT_ACTION, IS_SHOOTING_STATE);
    stateMachine.setRule(IS_SHOOTING_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setFunctionToState(IS_SHOOTING_STATE, [this] { shootingAnimation(); });
}

void ShooterEnemy::stalk() {
    if (isIn(IS_SHOOTING_STATE)) {
        keepShooting();
    } else {
        StalkerEnemy::stalk();
    }
}

void ShooterEnemy::watch() {
    glanceAround();
    // Asked after the glance, so the decision and the volley use the direction it has just turned
    // to.
    if (decideToShoot()) stateMachine.performAction(SHOOT_ACTION);
}

void ShooterEnemy::shootingAnimation() {
    playSlot(kShootSlot);
    setZeroVelocity();
    // keepShooting() times the whole volley with counter_1, which the stand has also been using.
    resetCounters();
}

void ShooterEnemy::keepShooting() {
    // The first shot falls on frame 23, then one every 7 frames. A volley of 138 frames fires 17
    // times, the last on frame 135.
    const int firingFrames = ++counter_1 - kWindUpFrames;
    if (firingFrames > 0 && firingFrames % kFramesPerShot == 0) fire();
    // Tested after firing, so a shot due on the final frame still goes off.
    if (counter_1 >= volley.frames) stateMachine.performAction(END_ACTION);
}

void ShooterEnemy::fire() {
    if (volley.heardFromAfar || isInsideInnerScreen()) SoundSystem::PlaySound(volley.sound);
    const Step step = stepOf(DIRECTION);
    // The bullet starts half a tile ahead of the centre, at the edge the enemy faces.
    level.bulletsManager->pushBullet(makeSprite(volley.bullet), getMidXPos() + step.x * Utils::HALF_TILE_WIDTH,
                                     getMidYPos() + step.y * Utils::HALF_TILE_HEIGHT, DIRECTION, kBulletSpeed, 1);
}
