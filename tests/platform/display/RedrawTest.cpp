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

TEST(Redraw, AWindowThatRedrawsOnlyWhatChangedShowsWhatAFreshPictureWould) {
    Session session({.width = kWidth, .height = kHeight});
    const struct {
        ScreenKind screen;
        const char* level;
    } stops[] = {{ScreenKind::IntroState, nullptr},
                 {ScreenKind::SplashState, nullptr},
                 {ScreenKind::LevelSelectionState, nullptr},
                 {ScreenKind::LevelState, "level 1 1"},
                 {ScreenKind::LevelState, "level 2 10"},
                 // Foods that squash and stretch as they settle.
                 {ScreenKind::LevelState, "level 4 1"}};
    for (const auto& [screen, level] : stops) {
        if (level) {
            interpret(session, level);
        } else {
            session.game().jumpTo(screen);
        }
        EXPECT_EQ(framesThatDiffer(session, 90), std::vector<int>{}) << static_cast<int>(screen) << level;
    }
    // A walk to the right and back: the camera follows, and everything moves at once and then stops.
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
