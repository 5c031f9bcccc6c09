#pragma once

#include <string>
#include <utility>

#include "solver/Rehearsal.h"

namespace solver {

/// What a level's map should say about how it is won.
struct Verdict {
    int steps = 0;
    std::string solution;
    bool upToDate = false;  ///< The file said so already.
    int seedsWon = 0;       ///< By the solution, when it was tried under more seeds than the default one.
    int seedsTried = 0;     ///< Twice the seeds for a lesson, played with the next level locked and open.
    /// When checking a lesson: a rest that it cannot do without or cannot take twice.
    std::string unforgivingRest;
};

/// Reads a map, and takes the level it is played as from a name such as Map2_7.tmx.
LevelMap loadLevel(const std::string& path);

/// Shortens the stored solution's rests wherever it still wins under as many seeds, and writes it into the map.
/// Answers the rests before and after. Throws `std::runtime_error` when the map cannot be read.
std::pair<int, int> trimRests(const std::string& path, const Trials& trials);

/// Checking and counting write nothing. A map is up to date when its solution wins in the fewest steps under the
/// default seed, a lesson's with the next level locked and open; counting also plays the solution under the other
/// seeds. Checking a lesson also plays it with each run of rests one shorter and one longer.
enum class Mode { kRefresh, kCheck, kCountSeeds };

/// Solves the map in a file and, when refreshing, writes `steps` and `solution` into it: moves that win in the fewest
/// steps under the default seed and under as many other seeds as can be found. A solution that wins as many is kept.
/// A name such as Map2_7.tmx says which level the map is played as.
/// Throws `std::runtime_error` when the map cannot be read or won.
Verdict refreshMap(const std::string& path, Mode mode, const Trials& trials = {});

/// The text of a map with one of the map's own properties set, and all else as it was.
std::string withProperty(std::string map, const std::string& name, const std::string& type, const std::string& value);

}  // namespace solver
