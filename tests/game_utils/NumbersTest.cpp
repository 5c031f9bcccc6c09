#include "game_utils/Numbers.h"

#include <gtest/gtest.h>

TEST(Numbers, CutAndRoundAreDefinedEverywhere) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-HUGE_VAL), std::numeric_limits<int>::min());
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}
