/*
 * Holds a level's blocks and runs them: it builds them, updates them, tests them against enemies
 * and items, and answers what lies ahead of a push. Blocks enter through add, called by init for
 * the map's own blocks, which are also counted, and by the create functions, which skip the
 * counting. A block that is dead keeps its slot until postUpdate empties it, so a walk by index
 * stays valid while blocks are added or die. The stars are watched through a second list of
 * handles, which is cleared once their bonus is given.
 */
#include "levels/blocks/BlocksManager.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/GameSlot.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/ScriptsManager.h"
#include "levels/blocks/BreakableBlock.h"
#include "levels/blocks/EngineBlock.h"
#include "levels/blocks/LockBlock.h"
#include "levels/blocks/SpikeBlock.h"
#include "levels/blocks/StarBlock.h"
#include "levels/blocks/TreeBlock.h"
#include "levels/blocks/WhiteFlowerBlock.h"
#include "levels/cameras/GameCamera.h"
#include "levels/items/ItemsManager.h"
#include "platform/runtime/Chance.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kStarFrames = 5;
constexpr int kUpdatesPerStarFrame = 7;
constexpr int kFallenRockFrames = 180;
constexpr double kPuffHeight = 4;

constexpr BlockKind kBreakableOfWorld[] = {BlockKind::VaseBlock,  BlockKind::GrassBlock,    BlockKind::FlowerBlock,
                                           BlockKind::SkullBlock, BlockKind::SnowballBlock, BlockKind::GlassBlock};

BlockType inRandomColour(BlockKind kind) {
    return {kind, platform::chance() > 0.5 ? 0 : 1};
}

/// White on the lower half of the chance, where the other breakables take their second colour.
BlockType inRandomSnowColour() {
    return {BlockKind::SnowballBlock, platform::chance() < 0.5 ? 0 : 1};
}

// Kinds with a class of their own must be listed before the default. There the breakable trait
// alone decides between BreakableBlock and a plain Block, so a kind left out of the list still
// gets built, but without its special behaviour.
std::unique_ptr<Block> makeBlock(Level& level, const BlockPlacement& placement) {
    switch (placement.type.kind) {
        case BlockKind::StarBlock:
            return std::make_unique<StarBlock>(level, placement);
        case BlockKind::SpikeBlock:
            return std::make_unique<SpikeBlock>(level, placement);
        case BlockKind::LockBlock:
            return std::make_unique<LockBlock>(level, placement);
        case BlockKind::EngineBlock:
            return std::make_unique<EngineBlock>(level, placement);
        case BlockKind::WhiteFlowerBlock:
            return std::make_unique<WhiteFlowerBlock>(level, placement);
        case BlockKind::TreeBlock:
        case BlockKind::UmbrellaBlock:
        case BlockKind::TreeBambooBlock:
        case BlockKind::TreePineBlock:
            return std::make_unique<TreeBlock>(level, placement);
        default:
            if (blockTraitsOf(placement.type).breakable) return std::make_unique<BreakableBlock>(level, placement);
            return std::make_unique<Block>(level, placement);
    }
}

}  // namespace

BlocksManager::BlocksManager(Level& owner) : respawner(owner), level(owner) {}

void BlocksManager::init() {
    for (const GenericScript& record : level.scriptsManager->levelBlocks) {
        const std::optional<BlockType> type = blockTypeOf(record.type);
        // A record whose id stands for no block is skipped. For the others, the record's width
        // serves as the mirror flag and its height as the name number, not as sizes.
        if (!type) continue;
        count(add({.type = *type,
                   .x = record.x,
                   .y = record.y,
                   .flipped = record.width > 0,
                   .nameNumber = toInt(record.height)}));
    }
}

// The reference stays valid when the vector grows, because only the pointers move and not the
// blocks. It ends when postUpdate empties the slot.
Block& BlocksManager::add(const BlockPlacement& placement) {
    return *blocks.emplace_back(makeBlock(level, placement));
}

// Only init calls this, so blocks that appear during play change none of these totals.
void BlocksManager::count(Block& block) {
    if (block.is(BlockKind::FoodBlock)) ++FOOD_BLOCKS_AMOUNT;
    // The cast holds because makeBlock builds a StarBlock for exactly this kind.
    if (block.is(BlockKind::StarBlock)) stars.emplace_back(static_cast<StarBlock*>(&block));

    if (block.IS_DESTRUCTIBLE) {
        ++respawner.INITIAL_BLOCKS_AMOUNT;
    } else if (block.IS_PUSHABLE) {
        int& built = Utils::Variable(GameSlot::VARIABLE_BOMB_BLOCKS_SPAWN);
        // Adding 1.0 makes the sum a double, so the addition itself cannot overflow an int before
        // toInt converts it back.
        built = toInt(built + 1.0);  // It is saved and only ever grows, so it must not overflow.
    }
}

void BlocksManager::update() {
    respawner.update();
    // Runs before the blocks update, so a bonus is given on the contacts and lights they had when
    // this update began.
    if (!stars.empty()) starBlocksRoutine();

    int breakables = 0;
    forEachBlock([&](Block& block) {
        block.update();
        // Counted after the block's own update but before postUpdate, so a block that dies in this
        // walk still counts as long as its IS_DESTRUCTIBLE is set.
        if (block.IS_DESTRUCTIBLE) ++breakables;
    });
    postUpdate();
    respawner.checkStock(breakables);
}

// Destroys the dead blocks but leaves their slots null, which is why the walks test each pointer.
// It must not run inside a visit, whose reference to the block would then dangle.
void BlocksManager::postUpdate() {
    for (auto& block : blocks) {
        if (block && block->dead) block.reset();
    }
}

void BlocksManager::updateFreeze() {
    forEachBlock([](Block& block) { block.updateFreeze(); });
}

void BlocksManager::updateScreenPositions(const ScreenCamera& camera) {
    forEachBlock([&](Block& block) { block.updateScreenPosition(camera); });
}

void BlocksManager::shake() {
    forEachBlock([](Block& block) { block.shake(); });
}

void BlocksManager::blocksToEnemiesCollisionDetection() {
    const auto& enemies = level.enemiesManager->enemies;
    forEachBlock([&](Block& block) {
        if (!block.allowBlockToEntitiesCollisionDetection()) return;
        // By index, as every walk over the enemies, in case a hit adds one.
        for (std::size_t i = 0; i < enemies.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Enemy* enemy = enemies[i].get();
            if (enemy && enemy->blockToEnemyCollisionDetection(block)) enemy->blockToEnemyCollision(block);
        }
    });
}

void BlocksManager::blocksToItemsCollisionDetection() {
    forEachBlock([&](Block& block) {
        if (!block.allowBlockToItemCollisionDetection()) return;
        for (const auto& item : level.itemsManager->items) {
            if (item && item->blockToItemCollisionDetection(block)) item->blockToItemCollision(block);
        }
    });
}

Block* BlocksManager::getBlockInFrontOf(const Entity& entity, int direction) const {
    const int facing = direction < 0 ? entity.DIRECTION : direction;
    // A facing that is none of the four looks to the right.
    const Entity::Step step = Entity::stepOf(facing >= Entity::DOWN && facing < Entity::RIGHT ? facing : Entity::RIGHT);
    // The centre of the neighbouring tile in pixels: from column 3 with a step.x of 1, x is 4 tile
    // widths plus half a one.
    const double x = (entity.getTileMidX() + step.x) * Utils::TILE_WIDTH + Utils::HALF_TILE_WIDTH;
    const double y = (entity.getTileMidY() + step.y) * Utils::TILE_HEIGHT + Utils::HALF_TILE_HEIGHT;
    // A block that lies exactly between two tiles would otherwise be found in front of itself.
    return findBlock([&](const Block& block) { return &block != &entity && block.getAABB().contains({x, y}); });
}

// Compares the tile of the block's middle and not its box, so a block halfway between two tiles is
// found in just one of them, unlike in getBlockInFrontOf.
Block* BlocksManager::getBlockAtMidPosition(double x, double y) const {
    const int column = Entity::tileOf(x);
    const int row = Entity::tileOf(y);
    return findBlock([&](const Block& block) { return block.getTileMidX() == column && block.getTileMidY() == row; });
}

// Asks each block further along the row in turn, until it meets a free tile, a fixed block or the
// edge of the board. One refusal anywhere stops the whole row.
bool BlocksManager::isBlockPushable(const Block& block, int direction, bool ignoreOtherHalf) const {
    if (!block.IS_PUSHABLE || hasReachedPushLimit(block, direction)) return false;

    const Block* next = getBlockInFrontOf(block, direction);
    if (next && !isBlockPushable(*next, direction, ignoreOtherHalf)) return false;

    // The partner is asked with the flag set, or two halves would ask each other for ever. With A
    // left of B and a push to the right, A asks B as its neighbour, B asks A as its partner, A
    // asks B again, and B now looks only ahead.
    const Block* otherHalf = ignoreOtherHalf ? nullptr : block.getOtherBlock();
    return !otherHalf || isBlockPushable(*otherHalf, direction, true);
}

bool BlocksManager::hasReachedPushLimit(const Block& block, int direction) {
    const Entity::Step step = Entity::stepOf(direction);
    return isBeyondBoard(block.getTileMidX() + step.x, block.getTileMidY() + step.y, direction);
}

// Tests only the edge ahead, and the limit itself is still on the board: going right, column
// DX_LIMIT passes and DX_LIMIT + 1 is beyond. An unknown direction has no edge.
bool BlocksManager::isBeyondBoard(int column, int row, int direction) {
    switch (direction) {
        case Entity::UP:
            return row < LevelData::TOP_LIMIT;
        case Entity::DOWN:
            return row > LevelData::BOTTOM_LIMIT;
        case Entity::LEFT:
            return column < LevelData::SX_LIMIT;
        case Entity::RIGHT:
            return column > LevelData::DX_LIMIT;
        default:
            return false;
    }
}

void BlocksManager::starBlocksRoutine() {
    // Five frames of seven updates each make a round of 35 updates.
    if (++star_frame_counter == kUpdatesPerStarFrame) {
        star_frame_counter = 0;
        star_frame = (star_frame + 1) % kStarFrames;
    }
    if (!areStarsJoined()) return;

    SoundSystem::PlaySound("stars");
    // No null test is needed, since areStarsJoined has just found every handle alive. Clearing the
    // list afterwards keeps the bonus from being given twice.
    for (const auto& star : stars) star->setBonus();
    stars.clear();
}

bool BlocksManager::areStarsJoined() const {
    int contacts = 0;
    for (const auto& star : stars) {
        // One destroyed or unlit star is enough to withhold the bonus. A destroyed one stays in
        // the list as an empty handle, so it withholds it for good.
        if (!star || !star->isHighlighted()) return false;
        contacts += star->contacts;
    }
    // Both stars of a touching pair count it, and it takes one pair fewer than there are stars to link them all.
    return contacts >= 2 * (static_cast<int>(stars.size()) - 1);
}

void BlocksManager::updateStarValues() {
    for (const auto& star : stars) {
        if (star) star->setStarValue();
    }
}

void BlocksManager::createRockBlockAt(double x, double y) {
    add({.type = {BlockKind::RockBlock}, .x = x, .y = y}).destroy_time = kFallenRockFrames;
}

void BlocksManager::createSnowBlockAt(double x, double y) {
    SoundSystem::PlaySound("block_appear");
    add({.type = inRandomSnowColour(), .x = x, .y = y});
}

void BlocksManager::createSkullBlockAt(double x, double y) {
    showAppearance(add({.type = inRandomColour(BlockKind::SkullBlock), .x = x, .y = y}));
}

void BlocksManager::createDestructibleBlockAt(double x, double y) {
    SoundSystem::PlaySound("block_appear");
    // Worlds past the end of the table use its last entry: index 7 becomes 5, the glass block.
    const std::size_t world = std::min<std::size_t>(level.worldIndex, std::size(kBreakableOfWorld) - 1);
    showAppearance(add({.type = inRandomColour(kBreakableOfWorld[world]), .x = x, .y = y}));
}

void BlocksManager::showAppearance(Block& block) {
    // Gives the new block its place on the screen at once, without waiting for the next
    // updateScreenPositions.
    block.updateScreenPosition(*level.camera);
    level.topParticlesManager->pushParticle(makeSprite(SpriteKind::ItemExplosionParticleSprite), block.getMidXPos(),
                                            block.getMidYPos() - kPuffHeight, 0, 0, 0);
}

void BlocksManager::destroyAllDestructibleBlocks() {
    forEachBlock([](Block& block) {
        if (block.IS_DESTRUCTIBLE) block.crush();
    });
}
