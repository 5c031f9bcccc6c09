#pragma once

#include <cstdint>

namespace platform {

/// The one source of chance: a uniform number in [0, 1). A seed gives the same numbers on every machine.
double chance();
/// A uniform number in [low, high).
inline double chanceBetween(double low, double high) {
    return low + chance() * (high - low);
}
void seedChance(std::uint64_t seed);

}  // namespace platform
