/*
 * Fills a table from the seed, then draws numbers by subtracting entries 21 places apart; the
 * other draws go through nextInt, so they all move the same sequence on.
 */
#include "game_utils/Random.h"

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::int64_t kModulus = 2147483647;
constexpr std::int64_t kSeedConstant = 161803398;

// C++ keeps the sign of a remainder, so the modulus is added before a second one: -1 becomes
// 2147483646.
int wrap(std::int64_t value) {
    return static_cast<int>((value % kModulus + kModulus) % kModulus);
}

}  // namespace

Random::Random(int seed) : seed_(seed) {
    std::int64_t previous = table_[55] = wrap(kSeedConstant - std::abs(std::int64_t{seed}));
    int next = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the places 1 to 54 once.
        const int stored = table_[21 * i % 55] = next;
        next = wrap(previous - next);
        previous = stored;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int k = 1; k <= 55; ++k) table_[k] = wrap(table_[k] - table_[1 + (k + 30) % 55]);
    }
}

int Random::nextInt() {
    inext_ = inext_ % 55 + 1;
    inextp_ = inextp_ % 55 + 1;
    return table_[inext_] = wrap(table_[inext_] - table_[inextp_]);
}

double Random::nextNumber() {
    return nextInt() * (1.0 / kModulus);
}

int Random::nextMinMax(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("the minimum lies above the maximum");
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    double share = nextNumber();
    // A second draw picks the lower or upper half: 0.5 becomes 0.25 or 0.75.
    if (range > kModulus) share = (share + nextInt() % 2) / 2;  // One sample is a bit short of such a range.
    return static_cast<int>(minValue + static_cast<std::int64_t>(share * static_cast<double>(range)));
}

void Random::nextBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(nextInt() % 256);
}
