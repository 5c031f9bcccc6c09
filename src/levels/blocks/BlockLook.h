#pragma once

#include <optional>
#include <string_view>

#include "levels/blocks/BlockPlacement.h"
#include "sprites/SpriteKind.h"

/// A picture on the shadow layer, placed relative to the block's sprite.
struct BlockShadow {
    std::string_view picture;
    int y = -4;
    int x = 0;
    bool reflected = false;  ///< It then extends to the left of `x`.
};

/// How a block is drawn.
struct BlockLook {
    SpriteKind sprite;
    int spriteVariant = 0;
    int heldFrame = 0;  ///< For a clip whose frames are the variants; 0 lets the clip play.
    bool mirrored = false;
    bool aboveEverything = false;
    std::optional<BlockShadow> shadow = std::nullopt;
};

/// `world` counts from 0: the shadows of pushable blocks are tinted to suit its floor.
BlockLook blockLookOf(const BlockPlacement& placement, int world);
