#pragma once

// The rules of every block as plain data. Nothing here needs a running level, so tools can reason about a map
// with the very figures the game plays by.

#include <optional>
#include <span>
#include <string_view>

#include "levels/blocks/BlockKind.h"

/// A kind and its variant: a picture, a colour, a food type, a weight or a start angle, depending on the kind.
struct BlockType {
    BlockKind kind;
    int variant = 0;

    bool operator==(const BlockType&) const = default;
};

/// A distance in whole tiles.
struct TileOffset {
    int columns = 0;
    int rows = 0;

    bool operator==(const TileOffset&) const = default;
};

enum class PushAxis { Both, Horizontal, Vertical };

/// The partner of one half of a two-tile block.
struct OtherHalf {
    BlockType type;
    TileOffset offset;
};

/// How a type of block takes part in play.
struct BlockTraits {
    bool pushable = false;
    bool breakable = false;
    int weight = 1;
    PushAxis axis = PushAxis::Both;
    std::optional<OtherHalf> otherHalf = std::nullopt;
    int tileValue = 1;                            ///< Marked on its tile while it rests: 1 is solid.
    int specialValue = 0;                         ///< 1 on the tiles that light up a star beside them.
    std::span<const TileOffset> extraTiles = {};  ///< Further tiles made solid for good; a mirror swaps their side.
    bool followsMirror = false;                   ///< A mirrored marker's anchor is its right edge: one tile left.
    int lift = 0;                                 ///< Pixels above its marker at which it is built.
    int bodyShift = 0;                            ///< Pixels below its tile at which it stops the hero.
};

inline constexpr int kBlockIdCount = 209;

/// The type that a map's block id stands for. Negative ids have none; ids past the last are further foods.
std::optional<BlockType> blockTypeOf(int id);

BlockTraits blockTraitsOf(BlockType type);

/// The kind as text, such as "FoodBlock".
std::string_view blockKindName(BlockKind kind);
