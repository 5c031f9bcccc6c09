#pragma once

#include <optional>
#include <vector>

#include "solver/Puzzle.h"

namespace solver {

/// A number of steps that a layout needs at the least.
///
/// One step can move every food at once, so distances do not add up; but it moves none by more than a tile.
class StepEstimate {
public:
    explicit StepEstimate(const Puzzle& puzzle);

    /// Nothing when the layout is surely lost: a food is broken or stuck, or a blanket that is needed is out of reach.
    std::optional<int> stepsLeft(const Layout& layout) const;

private:
    using Distances = std::array<std::uint8_t, kBoardTiles>;

    const Puzzle& puzzle_;
    std::vector<Distances> toBlanket_;  ///< For each blanket, from each tile, on a board without other blocks.
    Distances toNearest_;
};

}  // namespace solver
