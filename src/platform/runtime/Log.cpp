/*
 * Prints a line to stderr unless `NDEBUG` is defined.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

namespace platform {

void debugLog([[maybe_unused]] const std::string& line) {
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", line.c_str());
#endif
}

}  // namespace platform
