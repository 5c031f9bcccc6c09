#include "Game.h"

#include <gtest/gtest.h>

#include "SoundSystem.h"
#include "playtest/Session.h"

namespace {

/// The frames until the screen has changed, and then until the overlay is gone.
std::pair<int, int> timeChange(Session& session) {
    const ScreenKind from = session.screen();
    const auto start = session.frame();
    session.waitUntil([&] { return session.screen() != from; });
    const auto changed = session.frame();
    session.waitUntil([&] { return !session.game().fade(); });
    return {changed - start, session.frame() - changed};
}

TEST(Game, TheLogoComesOutOfBlackOnFrameThreeAndLeavesOnItsTwoHundredthUpdate) {
    Session session;
    session.wait(2);
    EXPECT_EQ(session.screen(), ScreenKind::FooState);
    session.wait(1);
    EXPECT_EQ(session.screen(), ScreenKind::LogoState);
    EXPECT_LT(session.shot().at(90, 160).g, 30);
    EXPECT_EQ(timeChange(session), std::pair(200, 19));
    EXPECT_EQ(session.screen(), ScreenKind::IntroState);
}

TEST(Game, TheEndOfTheStoryFadesSlowlyAndASkipQuickly) {
    for (const auto& [choice, frames] : {std::pair(0, std::pair(36, 71)), std::pair(1, std::pair(21, 19))}) {
        Session session;
        session.game().jumpTo(ScreenKind::IntroState);
        session.wait(30);
        session.game().screen().leave(choice);
        EXPECT_EQ(timeChange(session), frames);
        EXPECT_EQ(SoundSystem::LastMusicName, "splash");
    }
}

TEST(Game, ASecondRequestToLeaveNeverStrandsAnOverlay) {
    Session session;
    session.game().jumpTo(ScreenKind::LevelSelectionState);
    session.wait(5);
    const int children = session.game().numChildren();
    session.game().screen().leave(2);  // While the entry's overlay still fades.
    session.wait(10);
    EXPECT_EQ(session.game().numChildren(), children);

    session.game().screen().leave(1);  // During the rise, which goes on.
    EXPECT_EQ(timeChange(session), std::pair(11, 19));
    EXPECT_EQ(session.screen(), ScreenKind::SplashState);
}

TEST(Game, NoFrameRunsInTheBackground) {
    Session session;
    session.background();
    session.wait(10);
    EXPECT_EQ(session.frame(), 0);
    EXPECT_EQ(session.screen(), ScreenKind::FooState);
}

}  // namespace
