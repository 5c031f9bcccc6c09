/*
 * Enters the level in a real game session, lets it settle, and translates the live objects into a
 * puzzle. The room and the grid come first, then blocks, villagers and triggers, each adding to
 * the tile sets or taking tiles off the floor. Whatever the puzzle cannot represent exactly ends
 * the reading with a map error that names the tile.
 */
#include "solver/PuzzleReader.h"

#include "entities/Hero.h"
#include "entities/npcs/NPCsManager.h"
#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/collisions/CollisionsManager.h"
#include "levels/collisions/KeyCollision.h"
#include "levels/collisions/LevelCompleteCollision.h"
#include "levels/collisions/SpikesCollision.h"
#include "levels/collisions/TeleportCollision.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"

namespace solver {

namespace {

/// Lets hidden enemies use up their blocks, which they do as soon as the intro's 21 frames are over.
constexpr int kSettlingFrames = 30;

// The tiles inside the room's walls.
constexpr Tile kRoomCorner{2, 3};
constexpr Tile kFarCornerOfNormalRoom{12, 15};
constexpr Tile kFarCornerOfWideRoom{18, 15};
constexpr Tile kFarCornerOfTallRoom{12, 23};

Tile tileOf(const Entity& entity) {
    return {entity.getTileMidX(), entity.getTileMidY()};
}

// The first match decides the role, so a food, star or spiked block keeps that role even if it is
// breakable too. The looks are left out, which lets addPiece() merge blocks that behave alike.
PieceKind kindOf(const Block& block) {
    using enum PieceKind::Role;
    const TileOffset otherHalf = block.traits.otherHalf ? block.traits.otherHalf->offset : TileOffset{};
    return {.role = block.is(BlockKind::FoodBlock)    ? kFood
                    : block.is(BlockKind::StarBlock)  ? kStar
                    : block.is(BlockKind::SpikeBlock) ? kSpiked
                    : block.traits.breakable          ? kBreakable
                                                      : kPlain,
            .weight = block.WEIGHT,
            .axis = block.traits.axis,
            .otherHalf = {otherHalf.columns, otherHalf.rows}};
}

class Reader {
public:
    explicit Reader(const Level& level) : level_(level), grid_(*level.levelData) {}

    // The order matters: blocks correct the lanes that the grid gave, and the door and the stars
    // must be complete before the flag at the end is worked out from them.
    Puzzle read() {
        readRoom();
        for (const auto& block : level_.blocksManager->blocks) {
            if (block) readBlock(*block);
        }
        for (const auto& villager : level_.npcsManager->npcs) {
            if (villager->isInTheWay()) puzzle_.floor.erase(tileOf(*villager));
        }
        for (const auto& trigger : level_.collisionsManager->collisions) {
            if (trigger) readTrigger(*trigger);
        }
        puzzle_.foodCount = level_.blocksManager->FOOD_BLOCKS_AMOUNT;
        puzzle_.start.hero = tileOf(*level_.hero);
        // True only when the level has both a door and a star at the start.
        puzzle_.start.layout.doorLightsStars = puzzle_.door && puzzle_.start.layout.stars;
        return puzzle_;
    }

private:
    void readRoom() {
        const Tile far = grid_.IS_HOR_BIG     ? kFarCornerOfWideRoom
                         : grid_.IS_BIG_LEVEL ? kFarCornerOfTallRoom
                                              : kFarCornerOfNormalRoom;
        // Both corners are included: a normal room spans columns 2 to 12 and rows 3 to 15, which
        // makes 11 by 13 tiles. The column starts over in each row.
        for (Tile tile = kRoomCorner; tile.row <= far.row; ++tile.row) {
            for (tile.column = kRoomCorner.column; tile.column <= far.column; ++tile.column) {
                room_.insert(tile);
                const bool solid = grid_.getTileValueAt(tile.column, tile.row) == LevelData::TILE_SOLID;
                // Solid tiles stay out of the lanes but remain on the floor for now; readBlock()
                // removes those under scenery.
                if (tile.isOnBoard() && !solid) puzzle_.lanes |= TileSet(tile);
            }
        }
        puzzle_.floor = room_;
    }

    void readBlock(const Block& block) {
        const Tile tile = tileOf(block);
        // Blocks outside the walls are no part of the puzzle, so they are passed over before any
        // check can refuse the map.
        if (!room_.contains(tile)) return;
        if (block.is(BlockKind::LockBlock)) return readDoor(tile);
        if (!block.traits.pushable) {
            // Scenery has to stand where the grid is solid. On a lane tile the puzzle would let
            // blocks pass through it, and its answer would be wrong.
            if (puzzle_.lanes.contains(tile)) refuse(tile, "scenery that blocks would slide through");
            puzzle_.floor.erase(tile);
        } else if (!tile.isOnBoard()) {
            refuse(tile, "a pushable block off the board");
        } else if (puzzle_.start.layout.occupied.contains(tile)) {
            refuse(tile, "two blocks on one tile");
        } else {
            // A pushable block can leave its tile, which then takes other blocks, so the tile is a
            // lane whatever the grid says of it.
            puzzle_.lanes |= TileSet(tile);
            puzzle_.addPiece(tile, kindOf(block));
            if (block.is(BlockKind::SkullBlock)) puzzle_.skulls |= TileSet(tile);
        }
    }

    /// The plates serve the last door.
    void readDoor(Tile tile) {
        // An earlier door becomes a wall, closed to hero and blocks alike. With doors A and then
        // B, reading B moves A to the dead doors and leaves B as the only door.
        for (const Tile earlier : puzzle_.door) puzzle_.floor.erase(earlier);
        puzzle_.deadDoors |= puzzle_.door;
        puzzle_.lanes -= puzzle_.door;
        puzzle_.door = inArena(tile, "a door");
        if (tile.isOnBoard()) puzzle_.lanes |= puzzle_.door;
    }

    void readTrigger(const Collision& trigger) {
        const Tile tile{trigger.tile().column, trigger.tile().row};
        if (dynamic_cast<const LevelCompleteCollision*>(&trigger)) {
            if (puzzle_.blankets.contains(tile)) refuse(tile, "two blankets on one tile");
            puzzle_.blankets |= TileSet(tile);
        } else if (dynamic_cast<const KeyCollision*>(&trigger)) {
            puzzle_.plates |= inArena(tile, "a key plate");
        } else if (dynamic_cast<const SpikesCollision*>(&trigger)) {
            puzzle_.spikes |= TileSet(tile);
            // The tile sets serve the arena, so a spike farther out is kept from the hero by
            // taking its tile off the floor.
            if (!TileSet::isInArena(tile)) puzzle_.floor.erase(tile);
        } else if (const auto* end = dynamic_cast<const TeleportCollision*>(&trigger); end && end->otherTeleport) {
            // A teleport without a partner leads nowhere and is left out.
            puzzle_.teleports |= inArena(tile, "a teleport");
        }
    }

    // Makes a one-tile set for things that the puzzle must track, and refuses the map when the
    // tile lies too far out to be tracked.
    TileSet inArena(Tile tile, const std::string& what) const {
        if (!TileSet::isInArena(tile)) refuse(tile, what + " more than a tile from the board");
        return TileSet(tile);
    }

    [[noreturn]] void refuse(Tile tile, const std::string& what) const {
        throw platform::MapError(level_.levelMap.source, "the solver cannot answer for " + what + " (column " +
                                                             std::to_string(tile.column) + ", row " +
                                                             std::to_string(tile.row) + ")");
    }

    const Level& level_;
    const LevelData& grid_;
    std::set<Tile> room_;
    Puzzle puzzle_;
};

}  // namespace

Puzzle readPuzzle(const LevelMap& level) {
    Session session;
    enterLevel(session, level.world, level.number, level.map);
    session.wait(kSettlingFrames);
    // The reader holds references into the running level, so it must finish while the session
    // lives. The puzzle is returned by value and outlasts both.
    return Reader(*currentLevel(session)).read();
}

}  // namespace solver
