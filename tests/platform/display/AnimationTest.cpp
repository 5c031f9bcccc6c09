/*
 * Steps a clock by sixtieths of a second and compares the frames a clip shows, or the values a
 * tween writes, with sequences worked out by hand. The clip and the tween act only when the clock
 * advances.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Tween.h"

namespace platform {
namespace {

constexpr double kStep = 1.0 / 60;

struct Animation : testing::Test {
    MovieClip& clipOf(std::initializer_list<double> durations) {
        pictures.resize(durations.size());
        // A second call destroys the earlier clip, which takes itself off the clock.
        clock.add(clip.emplace(pictures));
        int frame = 0;
        for (const double seconds : durations) clip->setFrameDuration(frame++, seconds);
        return *clip;
    }

    /// The frame on show now and after each further step.
    std::string watch(int steps) {
        std::string shown;
        // The frame is noted before the step, so successive calls join without a gap, but the
        // effect of the last step is not yet in the string.
        for (int i = 0; i < steps; ++i, clock.advanceTime(kStep)) shown += std::to_string(clip->currentFrame());
        return shown;
    }

    Juggler clock;
    std::vector<Texture> pictures;
    std::optional<MovieClip> clip;
};

TEST_F(Animation, ATenthOfASecondIsSixFramesInEveryLoop) {
    clipOf({0.1, 0.075, 0.075});
    // 0.075 s is 4.5 steps, hence five frames and then four. Rounding errors must not build up
    // over the loops.
    for (int loop = 0; loop < 20000; ++loop) ASSERT_EQ(watch(15), "000000111112222") << loop;
}

TEST_F(Animation, InstantAndShortPicturesArePassedWithinOneStep) {
    clipOf({kStep, 0, 0.001, 0.001, 0.03});
    EXPECT_EQ(watch(4), "0240");
    clipOf({0, 0});
    EXPECT_EQ(watch(2), "00");
}

TEST_F(Animation, AClipThatDoesNotLoopCompletesAfterItsLastPicture) {
    clipOf({0.05, 0.05}).loop = false;
    EXPECT_EQ(watch(5), "00011");
    EXPECT_FALSE(clip->isComplete());
    EXPECT_EQ(watch(1), "1");
    EXPECT_TRUE(clip->isComplete());
    clip->setCurrentFrame(0);
    EXPECT_EQ(watch(4), "0001");
    clip.reset();
    EXPECT_EQ(clock.size(), 0U);
}

TEST_F(Animation, ATweenEndsOnItsSeventhStepAndMayBeFreedByItsCallback) {
    double width = 0;
    auto tween = std::make_unique<Tween>(clock, 0.1);
    tween->roundToInt = true;
    tween->animate(width, 10);
    // Frees the tween while the clock is still advancing it, so nothing may touch it after the
    // callback.
    tween->onComplete = [&] { tween.reset(); };
    std::vector<double> widths;
    while (tween) {
        clock.advanceTime(kStep);
        widths.push_back(width);
    }
    EXPECT_EQ(widths, (std::vector<double>{2, 3, 5, 7, 8, 10, 10}));
}

}  // namespace
}  // namespace platform
