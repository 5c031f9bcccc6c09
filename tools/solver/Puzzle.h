#pragma once

#include <set>
#include <vector>

#include "levels/blocks/BlockTable.h"
#include "solver/Tiles.h"

namespace solver {

/// How a pushable block behaves. Blocks that only look different are one kind, and so interchangeable to the search.
struct PieceKind {
    enum class Role { kPlain, kFood, kBreakable, kStar, kSpiked };

    Role role = Role::kPlain;
    int weight = 1;
    PushAxis axis = PushAxis::Both;
    Tile otherHalf{};  ///< From this half of a two-tile block; zero for a single block.

    bool operator==(const PieceKind&) const = default;
};

/// Everything on the board that can change.
struct Layout {
    /// By `boardIndexOf`: 0 for no block, else one more than the index of its kind in the puzzle.
    std::array<std::uint8_t, kBoardTiles> pieces{};
    bool doorLightsStars = false;  ///< A door counts as a star's neighbour until it first opens.
    TileSet occupied;
    TileSet foods;
    TileSet stars;

    bool operator==(const Layout&) const = default;
};

struct Position {
    Layout layout;
    Tile hero{};
};

/// A level as tiles and blocks, without its enemies and all else that only asks for good timing.
struct Puzzle {
    /// Adds a block to the start position.
    void addPiece(Tile tile, const PieceKind& kind);
    void place(Layout& layout, Tile tile, std::uint8_t piece) const;
    /// Takes a block off the board, and answers its entry in `Layout::pieces`.
    static std::uint8_t lift(Layout& layout, Tile tile);
    const PieceKind& kindAt(const Layout& layout, Tile tile) const {
        return kinds[layout.pieces[boardIndexOf(tile)] - 1];
    }

    std::set<Tile> floor;  ///< The room without its scenery and villagers.
    TileSet lanes;         ///< The tiles of the board that can take a block.
    TileSet blankets;
    TileSet spikes;
    TileSet plates;
    TileSet door;       ///< The one that the plates serve, if any.
    TileSet deadDoors;  ///< Any others: walls that light up stars.
    TileSet teleports;  ///< A pair, or none.
    TileSet skulls;     ///< Where skull blocks start. They break on spikes, as every breakable block does.
    std::vector<PieceKind> kinds;
    int foodCount = 0;
    Position start;
};

}  // namespace solver
