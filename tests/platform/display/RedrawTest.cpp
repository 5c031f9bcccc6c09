#include <gtest/gtest.h>

#include "platform/display/Renderer.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

/// The frames, of the next `frames`, in which a window that draws only what changed shows other pixels than a
/// picture drawn afresh. `play` runs before each frame.
std::vector<int> framesThatDiffer(Session& session, int frames, const std::function<void(int)>& play = {}) {
    platform::Offscreen window(kWidth, kHeight);
    std::vector<int> differing;
    for (int frame = 0; frame < frames; ++frame) {
        if (play) play(frame);
        session.wait(1);
        const platform::Stage& stage = session.runtime().stage;
        if (window.draw(stage).pixels != platform::takeScreenshot(stage).pixels) differing.push_back(frame);
    }
    return differing;
}

struct Stop {
    const char* name;
    ScreenKind screen;
    const char* level;  ///< Entered in place of the screen, where given.
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.name;
}

class Redraw : public testing::TestWithParam<Stop> {};

TEST_P(Redraw, AWindowThatRedrawsOnlyWhatChangedShowsWhatAFreshPictureWould) {
    Session session({.width = kWidth, .height = kHeight});
    const Stop& stop = GetParam();
    if (stop.level) {
        interpret(session, stop.level);
    } else {
        session.game().jumpTo(stop.screen);
    }
    EXPECT_EQ(framesThatDiffer(session, 90), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, Redraw,
                         testing::Values(Stop{"Story", ScreenKind::IntroState, nullptr},
                                         Stop{"Title", ScreenKind::SplashState, nullptr},
                                         Stop{"LevelSelection", ScreenKind::LevelSelectionState, nullptr},
                                         Stop{"Level1_1", ScreenKind::LevelState, "level 1 1"},
                                         Stop{"Level2_10", ScreenKind::LevelState, "level 2 10"},
                                         // Foods that squash and stretch as they settle.
                                         Stop{"Level4_1", ScreenKind::LevelState, "level 4 1"}),
                         [](const testing::TestParamInfo<Stop>& stop) { return stop.param.name; });

TEST(RedrawWhileWalking, TheCameraFollowingTheHeroAndStoppingShowsWhatAFreshPictureWould) {
    // A walk to the right and back: the camera follows, and everything moves at once and then stops.
    Session session({.width = kWidth, .height = kHeight});
    interpret(session, "level 4 1");
    session.wait(90);
    const auto walk = [&session](int frame) {
        const double x = kWidth / 2 + 3 * (frame < 60 ? frame : 120 - frame);
        if (frame == 0) session.down(x, kHeight / 2);
        if (frame % 60 == 59) session.up();
        if (frame % 60 == 0 && frame > 0) session.down(x, kHeight / 2);
        session.move(x, kHeight / 2);
    };
    EXPECT_EQ(framesThatDiffer(session, 150, walk), std::vector<int>{});
}

}  // namespace
