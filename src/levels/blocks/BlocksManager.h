#pragma once

#include <memory>
#include <vector>

#include "levels/blocks/Block.h"
#include "levels/blocks/BlockRespawner.h"

class StarBlock;

/// Owns the blocks of one attempt, answers which block stands where and whether it can be pushed, and makes the stars
/// vanish when they all touch.
class BlocksManager {
public:
    explicit BlocksManager(Level& owner);

    /// Builds the blocks of the map.
    void init();
    void update();
    void postUpdate();
    void updateFreeze();
    void updateScreenPositions(const ScreenCamera& camera);
    void shake();

    void blocksToEnemiesCollisionDetection();
    void blocksToItemsCollisionDetection();

    /// The first block that covers the centre of the tile next to the entity's; by default, the tile it faces.
    Block* getBlockInFrontOf(const Entity& entity, int direction = -1) const;
    /// The first block whose centre lies in the tile that holds the point.
    Block* getBlockAtMidPosition(double x, double y) const;
    /// Whether the block and all that is lined up against it may move. Weights and axes are left to the push itself.
    bool isBlockPushable(const Block& block, int direction, bool ignoreOtherHalf = false) const;
    static bool hasReachedPushLimit(const Block& block, int direction);
    /// Whether a tile lies past the edge of the board that a push in `direction` is heading for.
    static bool isBeyondBoard(int column, int row, int direction);

    /// The first block for which `matches(const Block&)` holds.
    template <typename Predicate>
    Block* findBlock(Predicate matches) const {
        for (const auto& block : blocks) {
            if (block && matches(*block)) return block.get();
        }
        return nullptr;
    }

    /// Has the stars mark their tiles again, after an area has marked over them.
    void updateStarValues();

    /// A rock that crumbles after three seconds.
    void createRockBlockAt(double x, double y);
    void createSnowBlockAt(double x, double y);
    void createSkullBlockAt(double x, double y);
    /// A breakable block of the kind that suits the world.
    void createDestructibleBlockAt(double x, double y);
    void destroyAllDestructibleBlocks();

    /// In the order built; the slot of a destroyed block stays empty.
    std::vector<std::unique_ptr<Block>> blocks;
    BlockRespawner respawner;
    int FOOD_BLOCKS_AMOUNT = 0;  ///< Built from the map. Food that breaks still counts, so the attempt is lost.
    int star_frame = 0;          ///< Keeps all lit stars twinkling in step.

private:
    Block& add(const BlockPlacement& placement);
    void count(Block& block);
    void showAppearance(Block& block);
    void starBlocksRoutine();
    bool areStarsJoined() const;

    /// By index, because a visit may add blocks.
    template <typename Visitor>
    void forEachBlock(Visitor visit) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (blocks[i]) visit(*blocks[i]);
        }
    }

    Level& level;
    std::vector<platform::Handle<StarBlock>> stars;  ///< Emptied when they start to vanish, which ends the star rule.
    int star_frame_counter = 0;
};
