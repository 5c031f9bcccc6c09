/*
 * Bounds from below the steps to a win by walking backwards from the blankets. The constructor
 * floods out from each one to fill the distance tables once, and `stepsLeft` then only looks the
 * foods up in them.
 */
#include "solver/StepEstimate.h"

#include <algorithm>

namespace solver {

namespace {
constexpr std::uint8_t kNever = 255;
}

StepEstimate::StepEstimate(const Puzzle& puzzle) : puzzle_(puzzle) {
    TileSet pushers;  // Where the hero or another block could stand.
    for (const Tile tile : puzzle.floor) pushers |= TileSet(tile);

    toNearest_.fill(kNever);
    // A blanket outside the lanes gets no table, so `stepsLeft` does not count it.
    for (const Tile blanket : puzzle.blankets& puzzle.lanes) {
        Distances& distances = toBlanket_.emplace_back();
        distances.fill(kNever);
        TileSet seen;
        TileSet wave(blanket);
        for (std::uint8_t distance = 0; wave; ++distance) {
            for (const Tile tile : wave) {
                const int index = boardIndexOf(tile);
                distances[index] = distance;
                toNearest_[index] = std::min(toNearest_[index], distance);
            }
            seen |= wave;
            TileSet origins;
            for (const Direction& direction : kDirections) {
                // A push onto the wave starts one tile back and needs a pusher one tile further
                // back.
                origins |= wave.shifted(Tile{} - direction.step) & pushers.shifted(direction.step);
            }
            wave = (origins & puzzle.lanes) - seen;
        }
    }
}

std::optional<int> StepEstimate::stepsLeft(const Layout& layout) const {
    const int blankets = static_cast<int>(toBlanket_.size());
    if (std::min(layout.foods.size(), blankets) < puzzle_.foodCount) return std::nullopt;

    std::array<int, kBoardTiles> foods;
    int count = 0;
    std::uint8_t steps = 0;
    for (const Tile food : layout.foods) {
        foods[count] = boardIndexOf(food);
        // Foods 2 and 5 tiles from their nearest blankets give 5; one at `kNever` outweighs all
        // others.
        steps = std::max(steps, toNearest_[foods[count++]]);
    }
    // With no blanket to spare, each must get a food, so the farthest from any food also counts.
    if (blankets == count) {
        for (const Distances& distances : toBlanket_) {
            std::uint8_t nearestFood = kNever;
            for (int i = 0; i < count; ++i) nearestFood = std::min(nearestFood, distances[foods[i]]);
            steps = std::max(steps, nearestFood);
        }
    }
    return steps == kNever ? std::nullopt : std::optional<int>(steps);
}

}  // namespace solver
