/*
 * Stamps the whole rectangle solid once, when built; the inherited empty `updateValues` does not
 * repeat it.
 */
#include "levels/collisions/CollisionAreaCollision.h"

#include "levels/Level.h"
#include "levels/LevelData.h"

CollisionAreaCollision::CollisionAreaCollision(Level& owner, const platform::Rect& wall) : Collision(owner, wall) {
    level.levelData->setTileValueToArea(wall, LevelData::TILE_SOLID);
}
