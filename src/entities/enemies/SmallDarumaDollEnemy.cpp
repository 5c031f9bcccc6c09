/*
 * Sets its three boxes after the DollEnemy constructor has run, so these values are the ones that
 * remain.
 */
#include "entities/enemies/SmallDarumaDollEnemy.h"

SmallDarumaDollEnemy::SmallDarumaDollEnemy(Level& owner, double x, double y, int direction)
    : DollEnemy(owner, x, y, direction, EnemyTable::SmallDarumaDollEnemy) {
    aabb = {6, 6, 12, 12};
    redAABB = {9, 6, 6, 6};
    aabbPhysics = {5, 4, 14, 14};
}
