/*
 * Runs the title screen and its quit dialog frame by frame and checks taps, the back key, sign-in,
 * window sizes and the timing of the animations. The Title helper enters the screen and lets 30
 * frames pass by default, since a tap starts the game only from the tenth; tests that count from
 * the start pass 0. A refused tap shows in an unchanged state name or in heard() returning no new
 * sound.
 */
#include "states/SplashState.h"

#include <gtest/gtest.h>

#include "SoundSystem.h"
#include "game_utils/SaveManager.h"
#include "support/AtScreen.h"
#include "support/Finger.h"

namespace {

using Names = std::vector<std::string>;

struct Title : AtScreen<SplashState> {
    explicit Title(int frames = 30) : AtScreen(ScreenKind::SplashState) { wait(frames); }
    std::string_view state() { return (*this)->stateMachine.currentState.name(); }

    /// How many frames in a row something keeps its look, over the next `frames`.
    std::vector<int> runsOf(const std::function<int()>& look, int frames) {
        std::vector<int> runs;
        // last starts at -1, a value that look must never return: only then does the first frame
        // open a run and give back() something to count in. Looks of 1, 1, 0 give {2, 1}. The runs
        // add up to the frames watched, so the last one may be cut short.
        for (int last = -1; frames-- > 0; last = look()) {
            wait(1);
            if (look() != last) runs.push_back(0);
            ++runs.back();
        }
        return runs;
    }
};

TEST(Title, ATapFromTheTenthFrameOnStartsTheGameSixtyFramesLater) {
    // Nine frames, so the first tap comes one too early; the wait of 1 below makes it the tenth.
    Title game(9);
    game.tap(90, 160);
    EXPECT_EQ(game.state(), "IS_NORMAL_STATE");
    game.wait(1);
    game.tap(90, 160);
    EXPECT_EQ(game->gameTitle.y, 45 - 16);
    EXPECT_EQ(game->gameTitle.filter->brightness, 1);

    // 35 of the 60 frames are over: the title is back in place, and further taps and keys are
    // ignored until the screen leaves.
    game.wait(35);
    EXPECT_EQ(game->gameTitle.y, 45);
    EXPECT_FALSE(game->gameTitle.filter);
    game.tap(90, 160);
    game.back();
    tapOn(game, game->settingsButton);
    tapOn(game, game->achievementsButton);
    EXPECT_EQ(game.heard(), Names{"confirmLong"});
    EXPECT_EQ(35 + game.framesUntilLeaving(), 60);
    EXPECT_EQ(game.nextScreen(), ScreenKind::LevelSelectionState);
}

TEST(Title, NeitherAnInterruptedTouchNorOneThatSlidOffAButtonStartsTheGame) {
    Title game;
    game.down(90, 160);
    game.background();
    game.foreground();
    game.up();
    game.down(170, 10);
    game.move(20, 300);
    game.up();
    EXPECT_EQ(game.state(), "IS_NORMAL_STATE");
    EXPECT_EQ(game.heard(), Names{});
}

TEST(Title, LeftAloneItReturnsToTheStory) {
    Title game(0);
    EXPECT_EQ(game.framesUntilLeaving(), 900);
    EXPECT_EQ(game.nextScreen(), ScreenKind::IntroState);
}

TEST(Title, TheSettingsOpenOnTheNextFrameWithTheMusicPlayingOn) {
    Title game;
    tapOn(game, game->settingsButton);
    EXPECT_EQ(game.framesUntilLeaving(), 1);
    EXPECT_EQ(SoundSystem::LastMusicName, "splash");
    EXPECT_EQ(game.nextScreen(), ScreenKind::SettingsState);
}

TEST(Title, AWindowWiderThanAPhoneShowsItUprightInTheMiddleAndTakesTapsThere) {
    AtScreen<SplashState> game(ScreenKind::SplashState, 960, 540);
    game.wait(30);
    const platform::Rect screen = game.runtime().screen();
    // 540 * 3 / 4 = 405 wide, and (960 - 405) / 2 = 277.5 is cut to 277. Columns 276 and 682 are
    // thus the nearest dark ones on either side.
    EXPECT_EQ(screen, (platform::Rect{277, 0, 405, 540}));
    EXPECT_EQ(game.runtime().stage.stageWidth, 405);
    const platform::Bitmap shot = game.shot();
    EXPECT_EQ(shot.width, 960);
    for (const int dark : {0, 276, 682, 959}) EXPECT_EQ(shot.at(dark, 270).color(), 0x000000) << dark;
    EXPECT_NE(shot.at(480, 270).color(), 0x000000);

    // onStage() counts from the edge of the upright screen and tap() from that of the window, so
    // screen.x is added.
    const platform::Rect button = onStage(game->settingsButton);
    game.tap(screen.x + button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_EQ(game.nextScreen(), ScreenKind::SettingsState);
}

TEST(Title, AResizedWindowTakesTapsWhereItShowsTheButtons) {
    AtScreen<SplashState> game(ScreenKind::SplashState, 540, 960);
    game.wait(30);
    game.runtime().resize(960, 540);
    game.wait(60);
    const platform::Rect screen = game.runtime().screen();
    const platform::Rect button = onStage(game->settingsButton);
    game.tap(screen.x + button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_EQ(game.nextScreen(), ScreenKind::SettingsState);
}

TEST(Title, BothListsOpenAndTheTapThatClosesThemStartsNothing) {
    Title game;
    for (const auto* button : {&game->scoresButton, &game->achievementsButton}) {
        tapOn(game, *button);
        EXPECT_TRUE(game.runtime().gameServices.isViewOpen());
        // The same tap would start the game if the open list didn't take it.
        game.tap(90, 160);
        game.wait(1);
        EXPECT_FALSE(game.runtime().gameServices.isViewOpen());
        EXPECT_EQ(game.state(), "IS_NORMAL_STATE");
    }
}

TEST(Title, ASignInAndItsFailureAreStoredButASignOutIsNot) {
    Title game;
    const auto stored = [] { return SaveManager::StoredSlot().gameVariables[GameSlot::VARIABLE_GOOGLE_SIGN_IN]; };
    // The first tap signs in and the second signs out, yet 1 stays stored; only the failed sign-in
    // emitted afterwards writes 0.
    for (const bool signedIn : {true, false}) {
        tapOn(game, game->googlePlayButton);
        game.wait(1);
        EXPECT_EQ(game.runtime().gameServices.isSignedIn(), signedIn);
        EXPECT_TRUE(game.runtime().gameServices.notice());  // As a phone's service answers.
        EXPECT_EQ(stored(), 1);
    }
    game.runtime().gameServices.signInFinished.emit(false);
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(game->scoresButton.alpha(), 0.5);
}

TEST(QuitDialog, NoAndTheBackKeyCloseItAndRestartTheIdleCount) {
    for (const bool byKey : {false, true}) {
        // 800 of the 900 idle frames have passed; 1000 more under the dialog don't end the screen,
        // and closing it starts a full 900 again.
        Title game(800);
        game.back();
        game.wait(1000);
        game.tap(90, 300);
        tapOn(game, game->achievementsButton);
        EXPECT_EQ(game.heard(), Names{"select"});

        byKey ? game.back() : tapOn(game, game->quitGamePanel.noButton);
        game.wait(1);
        EXPECT_EQ(game.heard(), Names{byKey ? "select" : "selectGo"});
        EXPECT_FALSE(game->quitGamePanel.visible);
        EXPECT_EQ(game.framesUntilLeaving(), 900);
    }
}

TEST(QuitDialog, YesEndsTheApplicationOnceTheDialogIsOpen) {
    Title game;
    game.back();
    // The waits add up: after 7 frames the button is still dead, after 8 it quits.
    for (const auto& [frames, quits] : {std::pair(7, false), {1, true}}) {
        game.wait(frames);
        tapOn(game, game->quitGamePanel.yesButton);
        EXPECT_EQ(game.runtime().isQuitting(), quits);
    }
}

TEST(Title, ThePromptWinksWhileItWaitsAndBlinksAfterTheTap) {
    Title game(0);
    const auto shown = [&] { return game->playPanel.prompt.visible; };
    EXPECT_EQ(game.runsOf(shown, 118 + 70), (std::vector{29, 10, 60, 6, 6, 7, 59, 10, 1}));
    game.tap(90, 160);
    EXPECT_EQ(game.runsOf(shown, 70), (std::vector{3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 15}));
}

TEST(Title, TheStarsTwinkleFasterAfterTheTap) {
    Title game(0);
    // Packs two flags into one number from 0 to 3: 2 means that only the second look is shown.
    const auto look = [&] { return game->gameTitle.starLooks[0].visible + 2 * game->gameTitle.starLooks[1].visible; };
    EXPECT_EQ(game.runsOf(look, 45), (std::vector{9, 10, 10, 10, 6}));
    EXPECT_EQ(look(), 2);
    game.tap(90, 160);
    EXPECT_EQ(game.runsOf(look, 9), (std::vector{3, 3, 3}));
}

TEST(Title, TheSnorvelHopsAndThenRestsForAFewSeconds) {
    Title game(0);
    const auto runs = game.runsOf([&] { return game->menuBackgroundSplash.hero.y < 240; }, 450);
    // A fourth run proves that the long third one ended within the 450 frames; after 1 + 115 this
    // leaves it less than 334.
    ASSERT_GE(runs.size(), 4U);
    EXPECT_EQ(runs[0], 1);
    EXPECT_EQ(runs[1], 115);
    EXPECT_GT(runs[2], 180);
}

TEST(Title, ItsOwnIntroShowsTheNameAfterTwoSecondsOrAtATap) {
    for (const bool tapped : {false, true}) {
        Title game;
        game->setState(SplashState::IS_INTRO_STATE);
        game.wait(119);
        EXPECT_FALSE(game->gameTitle.visible);
        if (tapped) game.tap(90, 160);
        // Long enough for the title's filter to be gone in both cases. The tap only cuts the intro
        // short: it makes no sound and doesn't start the game.
        game.wait(40);
        EXPECT_EQ(game.state(), "IS_NORMAL_STATE");
        EXPECT_TRUE(game->gameTitle.visible && !game->gameTitle.filter);
        EXPECT_EQ(game.heard(), tapped ? Names{} : Names{"splash_appear"});
    }
}

}  // namespace
