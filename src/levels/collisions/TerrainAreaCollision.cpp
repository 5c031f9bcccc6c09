#include "levels/collisions/TerrainAreaCollision.h"

#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"

TerrainAreaCollision::TerrainAreaCollision(Level& owner, const platform::Rect& ground, Kind terrain)
    : Collision(owner, ground), kind(terrain) {
    updateValues();
}

void TerrainAreaCollision::updateValues() {
    level.levelData->setSpecialTileValueToArea(area(), kind);
    level.blocksManager->updateStarValues();  // Stars find each other by their marks, on water and ice too.
}
