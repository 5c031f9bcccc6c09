/*
 * Splits a knocked-out doll into two small ones that set off in opposite directions, chosen at the
 * moment it was hurt.
 */
#include "entities/enemies/DarumaDollEnemy.h"

#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/SmallDarumaDollEnemy.h"
#include "levels/Level.h"

DarumaDollEnemy::DarumaDollEnemy(Level& owner, double x, double y, int direction)
    : DollEnemy(owner, x, y, direction, EnemyTable::DarumaDollEnemy) {}

void DarumaDollEnemy::showWalk() {
    DollEnemy::showWalk();
    if (stateMachine.lastState == IS_LEVEL_START_STATE) playSlot(kWalkSlot);
}

void DarumaDollEnemy::hurtAnimation() {
    // Saved now because `DollEnemy::runState` overwrites `DIRECTION` with `DOWN` while the doll is
    // hurt.
    SPAWN_DIR_1 = DIRECTION;
    SPAWN_DIR_2 = getOppositeDirection();
    DollEnemy::hurtAnimation();
}

void DarumaDollEnemy::deadAnimation() {
    DollEnemy::deadAnimation();
    // A death that does not follow the hurt state leaves no small dolls.
    if (stateMachine.lastState != IS_HURT_STATE) return;
    for (int direction : {SPAWN_DIR_1, SPAWN_DIR_2}) {
        level.enemiesManager->add<SmallDarumaDollEnemy>(xPos, yPos, direction).startLevel();
    }
}
