#pragma once

#include <cmath>
#include <limits>
#include <numbers>

inline constexpr double kPi = std::numbers::pi;

/// Cuts the fraction off, toward zero. Not-a-number gives 0, and huge values stop at the ends of the range.
constexpr int toInt(double value) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    if (value >= kMax) return kMax;
    if (value <= kMin) return kMin;
    return value > kMin ? static_cast<int>(value) : 0;  // Not-a-number fails every comparison.
}

inline int floorToInt(double value) {
    return toInt(std::floor(value));
}

inline int ceilToInt(double value) {
    return toInt(std::ceil(value));
}

/// Half a length in whole pixels, cut toward zero: a picture placed on it keeps its pixels sharp.
constexpr int halfOf(int length) {
    return length / 2;
}

/// The nearest whole number. Halves go up, also below zero: -2.5 gives -2.
inline int roundHalfUp(double value) {
    return floorToInt(value + 0.5);
}
