#include "game_utils/Random.h"

#include <gtest/gtest.h>

TEST(Random, ASeedGivesAFixedSequenceWithinTheRangeAsked) {
    Random random(1);
    EXPECT_EQ(random.nextInt(), 534011718);
    EXPECT_EQ(random.nextInt(), 237820880);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.nextMinMax(-3, 2);
        ASSERT_TRUE(value >= -3 && value < 2) << value;
    }
    EXPECT_THROW(random.nextMax(-1), std::invalid_argument);
}
