#pragma once

#include <string>
#include <string_view>

#include "solver/PuzzleReader.h"
#include "solver/Route.h"

namespace solver {

/// How a list of moves went in the real game.
struct Rehearsal {
    bool won = false;  ///< And never hurt on the way.
    int steps = 0;
    std::string failure;  ///< Why not, and where the hero was.
};

/// Plays the moves by finger in a new game, with a fresh save and the default seed.
Rehearsal rehearse(const LevelMap& level, std::string_view moves);

/// Varies the route where it fails, until it gets past the enemies and wins in `steps`. The same input gives the same
/// moves. Throws `std::runtime_error` when it gives up.
std::string findWinningMoves(const LevelMap& level, Route route, int steps);

}  // namespace solver
