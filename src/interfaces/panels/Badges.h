#pragma once

#include "Utils.h"

/// What the badges in the menus' top corners have in common.
namespace badges {

constexpr int kMargin = 5;
constexpr int kNotchMargin = 9;
constexpr int kIconGap = 4;
constexpr int kTextY = 3;

inline double top() {
    return kMargin + Utils::TOP_SCREEN_MARGIN;
}

/// The x of a badge of that width in the right corner.
inline double rightAligned(int width) {
    return Utils::WIDTH - (width + (Utils::IS_IPHONE_X ? kNotchMargin : kMargin));
}

}  // namespace badges
