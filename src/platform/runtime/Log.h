#pragma once

#include <string>

namespace platform {

/// Writes a line for the developer to standard error. Release builds stay silent.
void debugLog(const std::string& line);

}  // namespace platform
