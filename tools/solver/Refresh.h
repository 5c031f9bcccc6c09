#pragma once

#include <string>

namespace solver {

/// What a level's map should say about how it is won.
struct Verdict {
    int steps = 0;
    std::string solution;
    bool upToDate = false;  ///< The file said so already.
};

enum class Mode { kRefresh, kCheck };

/// Solves the map in a file and, unless only checking, writes `steps` and `solution` into it. A solution that still
/// wins in the fewest steps is kept. A name such as Map2_7.tmx says which level the map is played as.
/// Throws `std::runtime_error` when the map cannot be read or won.
Verdict refreshMap(const std::string& path, Mode mode);

/// The text of a map with one of the map's own properties set, and all else as it was.
std::string withProperty(std::string map, const std::string& name, const std::string& type, const std::string& value);

}  // namespace solver
