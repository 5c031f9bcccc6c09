/*
 * Alternates stands and walks. Each frame runs the overridable stalk() first and then counts
 * tiles, and the count decides when a walk may end. Since runState() is final, subclasses cannot
 * drop the counting.
 */
#include "entities/enemies/StalkerEnemy.h"

#include "entities/enemies/EnemiesManager.h"
#include "levels/Level.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr int kGlanceFrames = 32;

}  // namespace

void StalkerEnemy::runState() {
    stalk();
    countTiles();
}

void StalkerEnemy::standingAnimation() {
    WalkerEnemy::standingAnimation();
    resetCounters();
    tiles_walked = 0;
    snapToGrid();
}

void StalkerEnemy::stand() {
    if (++counter_1 <= standFrames) {
        watch();
        return;
    }
    faceHero(DOWN);
    stateMachine.performAction(WALK_ACTION);
}

void StalkerEnemy::glanceAround() {
    // In a stand of 121 frames this turns it on frames 32, 64 and 96.
    if (counter_1 % kGlanceFrames == 0) changeDirection(DIRECTION + (platform::chance() > 0.5 ? 1 : -1));
}

void StalkerEnemy::countTiles() {
    // The centre test comes first because noteNewTile() uses the tile up: asked at the border, it
    // would leave nothing to count at the centre.
    if (!isAtCenterOfTile() || !noteNewTile()) return;
    ++tiles_walked;
    // If another enemy stands here the count is kept, so it tries again on the next tile.
    if (hasWalkedFarEnough() && isTileAvailable()) stateMachine.performAction(STOP_ACTION);
}

bool StalkerEnemy::isTileAvailable() const {
    return !level.enemiesManager->anyEnemy(
        [this](const Enemy& other) { return other.isIn(IS_STANDING_STATE) && sharesTileWith(other); });
}
