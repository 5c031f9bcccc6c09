/*
 * Files blocks into buckets by the tile of their centre; each bucket is a chain through `entries`,
 * linked by index.
 */
#include "levels/collisions/BlocksByTile.h"

#include "levels/blocks/Block.h"

TriggerTile TriggerTile::at(double x, double y) {
    return {Entity::tileOf(x), Entity::tileOf(y)};
}

void BlocksByTile::rebuild(const std::vector<std::unique_ptr<Block>>& blocks) {
    firstInBucket.fill(kNone);
    entries.clear();
    entries.reserve(blocks.capacity());
    for (const auto& block : blocks) {
        if (!block) continue;
        const auto tile = TriggerTile::at(block->getMidXPos(), block->getMidYPos());
        int& first = firstInBucket[bucketOf(tile)];
        // The new entry points to the bucket's former first, so the latest block is visited first.
        entries.push_back({block.get(), tile, first});
        first = static_cast<int>(entries.size()) - 1;
    }
}
