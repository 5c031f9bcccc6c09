#include "entities/enemies/BoarEnemy.h"

#include "sprites/GameSprite.h"

namespace {

constexpr int kLeapTiles = 2;
// Two pictures of the walk serve for the leap.
constexpr int kRisingPicture = 2;
constexpr int kFallingPicture = 3;

}  // namespace

BoarEnemy::BoarEnemy(Level& owner, double x, double y, int direction)
    : LeaperEnemy(owner, x, y, direction, EnemyTable::BoarEnemy,
                  {.tiles = kLeapTiles, .phaseStep = 0.05, .from = IS_WALKING_STATE}) {}

void BoarEnemy::wallCollision() {
    stateMachine.performAction(isOpenGround(kLeapTiles, 0, true) ? JUMP_ACTION : WALL_ACTION);
}

bool BoarEnemy::isStuck(bool innerOnly) const {
    return isWalledIn(1, innerOnly) && isWalledIn(kLeapTiles, innerOnly);
}

bool BoarEnemy::isSideOpen(int side) const {
    return LeaperEnemy::isSideOpen(side) || LeaperEnemy::isSideOpen(side * kLeapTiles);
}

void BoarEnemy::runState() {
    // The leap names it "top" again on every one of its frames, so the first frame after landing sorts it normally.
    if (sprite->name == "top") assignRandomName();
    LeaperEnemy::runState();
    if (isFalling()) holdPose(kWalkSlot, kFallingPicture);
}

void BoarEnemy::jumpingAnimation() {
    playSoundInView("boar");
    holdPose(kWalkSlot, kRisingPicture);
    LeaperEnemy::jumpingAnimation();
}
