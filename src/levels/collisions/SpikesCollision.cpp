/*
 * Hurts the hero on contact and keeps the tile's spike mark in place as blocks come and go.
 * update() remembers that a block has rested here and stamps the mark again once no block is
 * listed on the tile.
 */
#include "levels/collisions/SpikesCollision.h"

#include "Utils.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/items/PowerUpItems.h"
#include "sprites/SpriteKind.h"

SpikesCollision::SpikesCollision(Level& owner, double x, double y) : Collision(owner, x, y) {
    aabb = kInsetBox;
    layOn(*Utils::backWorld, SpriteKind::SpikeCollisionSprite);
    markTile();
}

void SpikesCollision::update() {
    bool isCovered = false;
    blocks().forEach(tile(), [&](Block& block) {
        // A moving block counts as cover too, so the mark waits until that block has left the
        // tile.
        isCovered = true;
        if (!block.isIdle()) return;
        IS_BLOCK_ON_SPIKES = true;
        if (block.IS_DESTRUCTIBLE) block.setDisappear();
    });
    if (IS_BLOCK_ON_SPIKES && !isCovered) {
        IS_BLOCK_ON_SPIKES = false;
        markTile();
    }
}

void SpikesCollision::checkEntitiesCollision() {
    hurtHeroOnContact(PowerUpItems::ITEM_LUCK_STATS_6);
}

void SpikesCollision::markTile() const {
    const auto [column, row] = tile();
    level.levelData->setSpecialTileValueAt(column, row, LevelData::SPECIAL_SPIKES);
}
