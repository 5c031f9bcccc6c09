/*
 * Walks in bursts, and when hiding turns its own tile solid and trembles in place.
 * hidingAnimation() and resurface() are a pair: the first marks the tile, the second frees it, and
 * both find it from the current position. While the ambush is underground, its update() replaces
 * all of the walker's work.
 */
#include "entities/enemies/RockEnemy.h"

#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/GameSprite.h"

namespace {

constexpr int kStepFrames = 11;
constexpr int kTrembleFrames = 60;
constexpr int kFramesPerTremble = 3;

}  // namespace

RockEnemy::RockEnemy(Level& owner, double x, double y, int direction, Ambush::Threshold threshold)
    : WallFollowerEnemy(owner, x, y, direction, EnemyTable::RockEnemy),
      ambush(*this, threshold, Ambush::Lair::kSnowballBlock) {}

void RockEnemy::runState() {
    if (ambush.isUnderground()) {
        ambush.update();
    } else {
        WallFollowerEnemy::runState();
    }
}

void RockEnemy::walk() {
    // One step at the start of the walk's first and third picture. A bump restarts the clip, but not the step.
    const bool isResting = currentClip().currentFrame() % 2 == 1;
    // A resting picture clears the count, so the next moving picture gets its own 11 frames of
    // speed.
    counter_2 = isResting ? 0 : counter_2 + 1;
    setVelocityAhead(!isResting && counter_2 <= kStepFrames ? speed : 0);
    takeSideOpening();
}

void RockEnemy::hidingAnimation() {
    WallFollowerEnemy::hidingAnimation();
    level.levelData->setTileValueAt(getTileMidX(), getTileMidY(), LevelData::TILE_SOLID);
    restXPos = xPos;
    shake_counter_1 = 0;
}

void RockEnemy::lieLow() {
    // The shake counter stays at 0 until the clip leaves its first picture, so sound and camera
    // shake come once, at that moment.
    if (currentClip().currentFrame() == 0) return;
    if (shake_counter_1 == 0) {
        playSoundInView("stomp");
        level.camera->shake();
    }
    // Counts 0 to 2 shift it by 1, 3 to 5 by -1, and so on. The shift is taken from restXPos, so
    // it never adds up, and after frame 60 it sits exactly at rest again.
    const int tremble = shake_counter_1++ / kFramesPerTremble % 2 == 0 ? 1 : -1;
    xPos = restXPos + (counter_1 <= kTrembleFrames ? tremble : 0);
}

void RockEnemy::resurface() {
    // Freed first, so the base code already finds the tile open.
    level.levelData->setTileValueAt(getTileMidX(), getTileMidY(), LevelData::TILE_FREE);
    WallFollowerEnemy::resurface();
}
