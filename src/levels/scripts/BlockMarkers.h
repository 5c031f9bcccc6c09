#pragma once

#include <optional>
#include <string_view>

/// The block id of a marker class such as "FoodBlockScript3"; nothing for a class that places no block.
std::optional<int> getBlockId(std::string_view className);
