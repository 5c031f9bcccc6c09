/*
 * Brings breakable blocks back by keeping a count of blocks owed. While the level plays and
 * something is owed, each update either counts down the wait or, once that has run out, tries one
 * random tile. A tile that is not open changes neither the debt nor the wait, so the next update
 * tries another; a success takes one off the debt and draws a new wait. A boss wipes the debt
 * instead.
 */
#include "levels/blocks/BlockRespawner.h"

#include <algorithm>

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/GameCamera.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr double kLowStock = 0.4;  // Of the breakable blocks that the level began with.
constexpr int kMaxOwed = 50;
constexpr int kShortestWait = 60;
constexpr int kWaitSpread = 60;

int randomWait() {
    // A draw of 0.5 gives 0.5 * 60 + 60 = 90 updates. The wait stands still while nothing is owed.
    return toInt(platform::chance() * kWaitSpread + kShortestWait);
}

platform::Rect boxOfTile(int column, int row) {
    constexpr double kSide = Utils::TILE_WIDTH;
    return {column * kSide, row * kSide, kSide, kSide};
}

}  // namespace

BlockRespawner::BlockRespawner(Level& owner) : level(owner), blocks_spawn_counter_1(randomWait()) {}

void BlockRespawner::update() {
    if (!level.isPlaying() || BLOCKS_TO_SPAWN <= 0) return;
    if (level.enemiesManager->hasBoss()) {
        BLOCKS_TO_SPAWN = 0;
    } else if (blocks_spawn_counter_1 > 0) {
        --blocks_spawn_counter_1;
    } else {
        tryRandomTile();
    }
}

void BlockRespawner::checkStock(int breakablesLeft) {
    // Asks only while the debt is 0, so repeated checks do not pile it up. With 20 blocks at the
    // start the limit is 8, and a stock of exactly 8 already counts as low.
    if (BLOCKS_TO_SPAWN == 0 && breakablesLeft <= toInt(INITIAL_BLOCKS_AMOUNT * kLowStock)) spawnBlock();
}

void BlockRespawner::spawnBlock(int amount) {
    BLOCKS_TO_SPAWN = std::min(BLOCKS_TO_SPAWN + amount, kMaxOwed);
}

void BlockRespawner::tryRandomTile() {
    const platform::Rect& area = level.levelData->INNER_AREA;
    const int column = Entity::tileOf(area.x + platform::chance() * area.width);
    const int row = Entity::tileOf(area.y + platform::chance() * area.height);
    if (!isTileOpen(column, row)) return;

    --BLOCKS_TO_SPAWN;
    blocks_spawn_counter_1 = randomWait();
    const platform::Rect tile = boxOfTile(column, row);
    level.blocksManager->createDestructibleBlockAt(tile.x, tile.y);
}

bool BlockRespawner::isTileOpen(int column, int row) const {
    const platform::Rect tile = boxOfTile(column, row);
    const auto standsThere = [&](const auto& entity) {
        return entity && entity->getTileMidX() == column && entity->getTileMidY() == row;
    };
    // A moving block leaves no mark in the grid.
    const auto passesOver = [&](const Block& block) { return block.isMoving() && block.getAABB().intersects(tile); };

    // Only the tile's top left corner is tested against the camera. The hero and the enemies rule
    // out just the tile that holds their middle, and a null one rules out none.
    return level.camera->getCameraRect().contains({tile.x, tile.y}) &&
           level.levelData->getTileValueAt(column, row) != LevelData::TILE_SOLID &&
           level.levelData->getSpecialTileValueAt(column, row) != LevelData::SPECIAL_BOSS_RESERVED &&
           !standsThere(level.hero) && std::ranges::none_of(level.enemiesManager->enemies, standsThere) &&
           !level.blocksManager->findBlock(passesOver);
}
