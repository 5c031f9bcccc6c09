/*
 * Looks for a threatening push before the base walk() sets the velocity, so a retreat already
 * counts in the same frame.
 */
#include "entities/enemies/PurpleGhostEnemy.h"

PurpleGhostEnemy::PurpleGhostEnemy(Level& owner, double x, double y, int direction)
    : WalkerEnemy(owner, x, y, direction, EnemyTable::PurpleGhostEnemy) {}

void PurpleGhostEnemy::walk() {
    if (isHeroBehindBlockReadyToPush()) retreatIfPossible();
    WalkerEnemy::walk();
}
