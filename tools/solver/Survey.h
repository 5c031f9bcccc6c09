#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solver/Puzzle.h"

namespace solver {

/// How many positions the measures may look at before they give up on one question.
inline constexpr std::size_t kMostSurveyedPositions = 2'000'000;
/// The positions of the whole game of a level, beyond which its lost positions are found one by one, each search
/// looking at so many positions at the most.
inline constexpr std::size_t kMostExploredPositions = 300'000;
inline constexpr std::size_t kMostPositionsAfterAPush = 200'000;
/// Near the start of a level too big to explore whole, at most so many positions are tried, evenly spread.
inline constexpr std::size_t kMostSampledPositions = 60;

/// Positions this many steps from the start or fewer are "near" it.
inline constexpr int kNearSteps = 3;

/// What a level maker wants to know of a puzzle beyond its answer: how soon it can be lost, how many ways win it, and
/// which of its pieces do nothing for it.
struct Survey {
    std::optional<int> steps;  ///< None when the puzzle cannot be won.
    std::size_t effort = 0;    ///< The positions the search looked at to find the fewest steps.

    int nearPositions = 0;     ///< From one to `kNearSteps` steps from the start.
    int nearDead = 0;          ///< Of those, the ones from which no pushes win.
    int nearUnknown = 0;       ///< And those of which the search could not tell, counted as not lost.
    bool nearSampled = false;  ///< The positions counted are a sample of those near the start.
    bool firstPushCanLose = false;
    double shortestOrders = 0;  ///< Different orders of pushes that win in the fewest steps; 0 when unknown.

    std::vector<Tile> blocks;      ///< Every block that is not food, by one of its tiles.
    std::vector<Tile> idleBlocks;  ///< Those whose removal changes neither whether nor in how few steps it is won.
    std::vector<std::vector<Tile>> scenery;  ///< Groups of touching tiles of the board that no block can enter.
    std::vector<std::size_t> idleScenery;    ///< By index into `scenery`, as for blocks.
    std::vector<Tile> unsettled;             ///< Pieces about which the search gave up.
    /// Whether it is won in more steps, or not at all, when skull blocks cannot break. None for a level without
    /// them, or when the search gave up.
    std::optional<bool> needsASkullBroken;

    double deadShare() const { return nearPositions == 0 ? 0 : static_cast<double>(nearDead) / nearPositions; }
};

/// How much to measure: the blocks alone are what a map must answer for, and quick to weigh; the scenery takes longest.
enum class Depth { kBlocks, kWithoutScenery, kAll };

/// Obstacles of one or two tiles that stand alone on the board, touching no wall and no other obstacle side by side.
/// Strewn over a board they read as filler, unless they make a pattern.
struct LoneObstacles {
    std::vector<std::vector<Tile>> strewn;
    /// Those of one shape that stand on every crossing of evenly spaced columns and rows, two or more tiles apart,
    /// two by two or more. A grid of pillars reads as designed.
    std::vector<std::vector<Tile>> inAPattern;
};
inline constexpr std::size_t kMostLoneTiles = 2;

LoneObstacles loneObstaclesOf(const Puzzle& puzzle);

/// Measures a puzzle. With `Depth::kBlocks` it finds only the fewest steps, the effort and the idle blocks.
Survey survey(const Puzzle& puzzle, Depth depth = Depth::kAll);

/// The puzzle without the block on this tile, both halves of a pair.
Puzzle withoutBlock(const Puzzle& puzzle, Tile tile);
/// The puzzle with the blocks on these tiles as crates that do not break.
Puzzle withUnbreakable(const Puzzle& puzzle, TileSet tiles);

/// The tiles of a block that the map declares idle on purpose, from the map property `idle`: entries such as
/// "9 8: the spare star is the trap", apart by ";". Throws `std::runtime_error` on an entry without a reason.
std::vector<Tile> declaredIdle(const std::string& property);

/// How many rests a list of moves holds.
int restsIn(const std::string& moves);

}  // namespace solver
