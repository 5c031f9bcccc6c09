#pragma once

#include <array>
#include <cstdint>
#include <span>

/// A subtractive generator with a sequence of its own, apart from the game's one source of chance.
class Random {
public:
    explicit Random(int seed);

    int seed() const { return seed_; }

    /// From 0 to 2147483646.
    int nextInt();
    /// In [0, 1).
    double nextNumber();
    /// Both stay below `maxValue`, and throw std::invalid_argument for a range that runs backwards.
    int nextMax(int maxValue) { return nextMinMax(0, maxValue); }
    int nextMinMax(int minValue, int maxValue);
    void nextBytes(std::span<std::uint8_t> buffer);

private:
    std::array<int, 56> table_{};
    int inext_ = 0;
    int inextp_ = 21;
    int seed_;
};
