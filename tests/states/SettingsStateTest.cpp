/*
 * Works the settings screen by touch and back key and checks the switches, the exits, the tab
 * pictures and the scrolling credits. Switch settings are read back after a relaunch, and sounds
 * are read through heard(), which returns those since its last call.
 */
#include "states/SettingsState.h"

#include <gtest/gtest.h>

#include "SoundSystem.h"
#include "support/AtScreen.h"
#include "support/Finger.h"

namespace {

using Names = std::vector<std::string>;

struct Settings : AtScreen<SettingsState> {
    explicit Settings(int width = 180, int height = 320) : AtScreen(ScreenKind::SettingsState, width, height) {}
    // Looks the panel up at each call, so it also fits after a relaunch and a new jump to the
    // screen; don't keep the reference across them.
    SettingsCreditsPanel& panel() { return (*this)->wizardsPanel; }
};

TEST(Settings, EachSwitchActsAtOnceAndIsKeptForTheNextStart) {
    Settings game;
    game.wait(30);
    tapOn(game, game.panel().musicOnButton);
    EXPECT_EQ(SoundSystem::LastMusicName, "");
    EXPECT_EQ(game.heard(), Names{"selectGo"});
    game.wait(30);
    tapOn(game, game.panel().soundOnButton);
    EXPECT_EQ(game.heard(), Names{});

    game.relaunch();
    game.game().jumpTo(ScreenKind::SettingsState);
    game.wait(30);
    EXPECT_TRUE(game.panel().musicOffButton.visible && game.panel().soundOffButton.visible);
    EXPECT_FALSE(game.panel().musicOnButton.visible || game.panel().soundOnButton.visible);
    tapOn(game, game.panel().musicOffButton);
    tapOn(game, game.panel().soundOffButton);
    EXPECT_EQ(SoundSystem::LastMusicName, "splash");
    // Two taps, one sound: the music switch is pressed while sound is still off.
    EXPECT_EQ(game.heard(), Names{"selectGo"});
    game.relaunch();
    EXPECT_TRUE(Utils::MusicOn && Utils::SoundOn);
}

TEST(Settings, TheExitTabAndTheBackKeyLeadToTheTitleAndLockTheTabs) {
    for (const bool byKey : {false, true}) {
        Settings game;
        game.wait(30);
        byKey ? game.back() : tapOn(game, game.panel().tabs.tab(0));
        // This tab ends the application when tapped on its own, so isQuitting() staying false
        // shows the lock.
        tapOn(game, game.panel().tabs.tab(1));
        EXPECT_FALSE(game.runtime().isQuitting());
        EXPECT_EQ(game.heard(), Names{byKey ? "select" : "selectBack"});
        EXPECT_EQ(game.framesUntilLeaving(), 1);
        EXPECT_EQ(game.nextScreen(), ScreenKind::SplashState);
    }
}

TEST(Settings, TheGreenTabReachesTheRightEdgeAndEndsTheApplication) {
    Settings game(1080, 1794);
    game.wait(30);
    const platform::Rect tab = onStage(game.panel().tabs.tab(1));
    EXPECT_EQ(tab.x, 71 * 5);
    EXPECT_EQ(tab.right(), 1080);
    game.tap(1079, 1793);
    EXPECT_TRUE(game.runtime().isQuitting());
}

TEST(Settings, TheTabsAreComposedAgainElevenFramesAfterTheLastRendererReset) {
    Settings game;
    const auto& face = dynamic_cast<platform::Image&>(game.panel().tabs.tab(0).getChildAt(0));
    const auto revision = face.texture.bitmap->revision;
    // The second reset starts the count again: 15 frames after the first and 10 after the second
    // nothing has changed, and one more frame brings the new picture.
    for (const int frames : {5, 10}) {
        game.runtime().stage.contextRestored.emit();
        game.wait(frames);
    }
    EXPECT_EQ(face.texture.bitmap->revision, revision);
    game.wait(1);
    EXPECT_NE(face.texture.bitmap->revision, revision);
}

TEST(Credits, CreepUpAndComeRoundFromBelowTheWindow) {
    Settings game;
    const CreditsPanel& credits = game.panel().creditsPanel;
    game.wait(52);
    EXPECT_EQ(credits.textContainer.y, credits.HEIGHT / 2 - 15 - 11);
    // Needs the text to stand at exactly -261 in some frame; within 6 more it must have jumped to
    // the bottom.
    ASSERT_TRUE(game.waitUntil([&] { return credits.textContainer.y == -261; }));
    ASSERT_TRUE(game.waitUntil([&] { return credits.textContainer.y == credits.HEIGHT + 4; }, 6));
}

}  // namespace
