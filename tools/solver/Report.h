#pragma once

#include <string>
#include <vector>

namespace solver {

/// Surveys every map, up to `workers` at once, and prints the measures of each and how the set meets its targets.
/// With `markdown`, the measures come as the rows of a table. False when a map breaks a rule that the game keeps: an
/// idle block that the map does not declare, or a map that cannot be read or won. Without scenery it is much quicker.
bool report(const std::vector<std::string>& paths, int workers, bool markdown, bool withScenery = true);

/// Checks only what `report` fails on, without the scenery.
bool checkIdleBlocks(const std::vector<std::string>& paths, int workers);

}  // namespace solver
