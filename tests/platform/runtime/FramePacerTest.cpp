#include "platform/runtime/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using platform::FramePacer;

TEST(FramePacer, KeepsSixtyFramesASecondAndNeverBurstsAfterAStall) {
    const FramePacer::Time start;
    FramePacer pacer(start);
    FramePacer::Time now = start;
    for (int frame = 0; frame < 600; ++frame) now = pacer.next(now + 3ms) + 1ms;  // Work, then oversleep.
    EXPECT_NEAR(std::chrono::duration<double>(now - start).count(), 10, 0.002);

    now += 2s;
    EXPECT_EQ(pacer.next(now), now);
    EXPECT_EQ(pacer.next(now + 1ms), now + FramePacer::kPeriod);
}
