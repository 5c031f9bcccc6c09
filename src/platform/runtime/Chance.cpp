#include "platform/runtime/Chance.h"

#include <random>

namespace platform {
namespace {

std::mt19937_64 generator;

}  // namespace

// The standard fixes the generator's sequence but not its distributions', so the 53 bits are scaled by hand.
double chance() {
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

void seedChance(std::uint64_t seed) {
    generator.seed(seed);
}

}  // namespace platform
