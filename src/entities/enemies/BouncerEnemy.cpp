/*
 * Adds a hopping gait, a pause at walls and an optional underground start to the walker. As long
 * as `ambush` reports the enemy underground, the walker's own states do not run.
 */
#include "entities/enemies/BouncerEnemy.h"

#include "levels/LevelData.h"
#include "sprites/GameSprite.h"

namespace {

constexpr int kWallWaitFrames = 15;
constexpr int kRisenWaitFrames = 16;
constexpr int kAirbornePictures = 2;  // Of the walk's four.

}  // namespace

BouncerEnemy::BouncerEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row,
                           Ambush::Threshold threshold)
    : WalkerEnemy(owner, x, y, direction, row), ambush(*this, threshold, Ambush::Lair::kOwnTile) {}

void BouncerEnemy::runState() {
    if (ambush.isUnderground()) {
        ambush.update();
    } else {
        WalkerEnemy::runState();
    }
}

void BouncerEnemy::stand() {
    if (++counter_1 > kRisenWaitFrames) stateMachine.performAction(WALK_ACTION);
}

void BouncerEnemy::walk() {
    // The early pictures of the clip carry the enemy forward and the later ones hold it still, so
    // the animation's pace also sets the length of a hop.
    setVelocityAhead(currentClip().currentFrame() < kAirbornePictures ? speed : 0);
}

void BouncerEnemy::finishTurn() {
    if (++counter_1 < kWallWaitFrames) return;
    // Checked after the wait, because the tile ahead may have changed in the meantime.
    if (getFrontTileValue() != LevelData::TILE_FREE) changeDirection(DIRECTION + 1);
    stateMachine.performAction(END_ACTION);
}
