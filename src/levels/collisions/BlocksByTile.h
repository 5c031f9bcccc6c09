#pragma once

#include <array>
#include <memory>
#include <vector>

class Block;

/// A column and a row of the level grid.
struct TriggerTile {
    int column = 0;
    int row = 0;

    /// The tile that holds a point given in level pixels.
    static TriggerTile at(double x, double y);

    bool operator==(const TriggerTile&) const = default;
};

/// A snapshot of the blocks, filed under the tile of their centre, so that a trigger does not have to walk the whole
/// roster to learn what stands on it. It holds until a block moves or is freed.
class BlocksByTile {
public:
    BlocksByTile() { firstInBucket.fill(kNone); }

    void rebuild(const std::vector<std::unique_ptr<Block>>& blocks);

    /// Calls `visit(Block&)` for each block on the tile.
    template <typename Visitor>
    void forEach(TriggerTile tile, Visitor visit) const {
        for (int i = firstInBucket[bucketOf(tile)]; i != kNone; i = entries[i].next) {
            if (entries[i].tile == tile) visit(*entries[i].block);
        }
    }

    template <typename Predicate>
    bool any(TriggerTile tile, Predicate matches) const {
        bool found = false;
        forEach(tile, [&](const Block& block) { found = found || matches(block); });
        return found;
    }

private:
    struct Entry {
        Block* block;
        TriggerTile tile;
        int next;
    };

    static constexpr int kNone = -1;
    static constexpr unsigned kBucketsPerSide = 32;  // Tiles this far apart share a bucket.

    static unsigned bucketOf(TriggerTile tile) {
        return static_cast<unsigned>(tile.row) % kBucketsPerSide * kBucketsPerSide +
               static_cast<unsigned>(tile.column) % kBucketsPerSide;
    }

    std::array<int, kBucketsPerSide * kBucketsPerSide> firstInBucket;
    std::vector<Entry> entries;
};
