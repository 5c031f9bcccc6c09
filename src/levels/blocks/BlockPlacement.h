#pragma once

#include "levels/blocks/BlockTable.h"

/// What a block is built from: its type and the marker that places it.
struct BlockPlacement {
    BlockType type;
    double x = 0;
    double y = 0;
    bool flipped = false;  ///< The marker is mirrored left to right.
    int nameNumber = 0;    ///< When positive, wall pieces drop their shadow and an engine turns the other way.
};
