#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The block id of a marker class such as "FoodBlockScript3"; nothing for a class that places no block.
std::optional<int> getBlockId(std::string_view className);
/// Every class that places a block.
std::vector<std::string> blockMarkerClasses();
