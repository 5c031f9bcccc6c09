#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/Puzzle.h"

namespace solver {

/// One unbroken push of a solution.
struct Shove {
    Position from;  ///< With the hero already behind the block.
    Direction direction;
    int tiles;
};

struct Solution {
    int steps = 0;
    std::vector<Shove> shoves;
    std::size_t positionsSeen = 0;
};

/// About a gigabyte's worth.
inline constexpr std::size_t kMostPositions = 6'000'000;

/// Whether the search must find the fewest steps, or may take the first win it comes across, which is much quicker.
enum class Aim { kFewestSteps, kAnyWin };

/// A win in the fewest steps, or nothing when there is no win. Throws `std::runtime_error` when it has seen
/// `mostPositions` without knowing which.
std::optional<Solution> solve(const Puzzle& puzzle, std::size_t mostPositions = kMostPositions,
                              Aim aim = Aim::kFewestSteps);

}  // namespace solver
