#pragma once

#include "platform/runtime/MapFile.h"
#include "solver/Puzzle.h"

namespace solver {

/// A map and its place in the game, which decides the hero, the lesson and the enemies' looks. Both count from 1.
struct LevelMap {
    platform::MapFile map;
    int world = 1;
    int number = 4;  ///< The first level without a lesson.
};

/// Has the game build the level, and reads the puzzle off what it has built. Throws `platform::MapError`, also for a
/// map that the solver could not answer for exactly, such as one with a pushable block in the ring.
Puzzle readPuzzle(const LevelMap& level);

}  // namespace solver
