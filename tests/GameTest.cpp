#include "Game.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "SoundSystem.h"
#include "Utils.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"
#include "states/LevelState.h"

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

namespace {

/// Counts the pixels where two pictures of the same size differ.
int differingPixels(const platform::Bitmap& one, const platform::Bitmap& other) {
    if (one.width != other.width || one.height != other.height) return -1;
    int count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) count += one.pixels[i] == other.pixels[i] ? 0 : 1;
    return count;
}

struct Resize {
    int fromWidth, fromHeight, toWidth, toHeight;
};

/// The same frames in a window of the first size that the desktop then gives the second, and in a window opened at
/// the second, whose screen is entered again at that frame: a resized window shows its screen as new, with the chance
/// that the frames before it took, so the two show the same picture.
void expectResizedLikeOpened(const std::function<void(Session&)>& enter, const Resize& size, int framesBefore) {
    SCOPED_TRACE(std::to_string(size.fromWidth) + "x" + std::to_string(size.fromHeight) + " to " +
                 std::to_string(size.toWidth) + "x" + std::to_string(size.toHeight));
    platform::Bitmap expected;
    platform::Rect screen;
    {
        Session opened({.width = size.toWidth, .height = size.toHeight});
        enter(opened);
        opened.wait(framesBefore);
        opened.game().jumpTo(opened.screen());
        opened.wait(40);
        expected = opened.shot();
        screen = opened.runtime().screen();
    }
    Session resized({.width = size.fromWidth, .height = size.fromHeight});
    enter(resized);
    resized.wait(framesBefore);
    resized.runtime().resize(size.toWidth, size.toHeight);
    resized.wait(40);
    EXPECT_EQ(resized.runtime().screen(), screen);
    EXPECT_EQ(differingPixels(resized.shot(), expected), 0);
}

constexpr std::array kResizes{Resize{540, 960, 1280, 720}, Resize{960, 540, 540, 960}, Resize{540, 960, 541, 961},
                              Resize{180, 320, 168, 300}, Resize{360, 640, 1080, 1920}};

}  // namespace

TEST(Game, AResizedWindowShowsTheScreenAsAWindowOpenedAtItsSize) {
    for (const Resize& size : kResizes) {
        expectResizedLikeOpened([](Session& session) { session.game().jumpTo(ScreenKind::SplashState); }, size, 90);
        expectResizedLikeOpened([](Session& session) { enterLevel(session, 1, 1); }, size, 130);
    }
}

TEST(Game, AWindowResizedBeforeTheLogoShowsItAsOneOpenedAtItsSize) {
    platform::Bitmap expected;
    {
        Session opened({.width = 1280, .height = 720});
        opened.wait(60);
        expected = opened.shot();
    }
    Session resized({.width = 540, .height = 960});
    resized.runtime().resize(1280, 720);
    resized.wait(60);
    EXPECT_EQ(differingPixels(resized.shot(), expected), 0);
}

TEST(Game, APausedLevelComesBackPausedInAResizedWindow) {
    Session session({.width = 540, .height = 960});
    enterLevel(session, 1, 1);
    session.wait(200);
    session.back();
    session.wait(40);
    ASSERT_TRUE(Utils::PauseOn);
    session.runtime().resize(1280, 720);
    session.wait(40);
    EXPECT_TRUE(Utils::PauseOn);
    EXPECT_TRUE(currentLevelScreen(session)->stateMachine.is(LevelState::IS_PAUSED_STATE));
}

TEST(Game, AScreenOnItsWayOutWhenTheWindowIsResizedGivesWayAtOnceToTheNext) {
    Session session({.width = 540, .height = 960});
    session.game().jumpTo(ScreenKind::SettingsState);
    session.wait(60);
    session.game().screen().leave(0);
    session.wait(3);
    session.runtime().resize(960, 540);
    session.wait(1);
    EXPECT_EQ(session.screen(), ScreenKind::SplashState);
    // The overlay that the rise began covers the new screen, dark around it included.
    const platform::Bitmap shot = session.shot();
    EXPECT_EQ(shot.at(480, 270).color(), 0xFFFFFF);
    EXPECT_EQ(shot.at(676, 539).color(), 0xFFFFFF);
    EXPECT_EQ(shot.at(100, 270).color(), 0x000000);
}
