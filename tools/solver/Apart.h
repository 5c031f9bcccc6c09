#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/Rehearsal.h"

namespace solver {

/// One game to rehearse: the moves, the seed that the creatures' luck comes from, and whether the level after it is
/// open.
struct Attempt {
    std::string moves;
    std::uint64_t seed = kDefaultSeed;
    bool nextOpen = false;
};

/// Rehearses every attempt, up to `workers` at once, and answers in the same order. Each game runs in a process of
/// its own: the game keeps its state in globals, so two games cannot run side by side in one process.
/// A process that dies counts as a game lost. Throws `std::runtime_error` when a process cannot be started.
std::vector<Rehearsal> rehearseApart(const LevelMap& level, const std::vector<Attempt>& attempts, int workers);

}  // namespace solver
