/*
 * Plays the pause panel through a whole board, by taps, the back key and the app going to the
 * background, and checks what is on the screen, which sounds were heard and whether the hero can
 * move again. The fixture finds the panel anew among the children of Utils::rootMovie at each use,
 * because resuming takes it away. Two tests at the end need no board: they measure the drifting
 * veil and the band by themselves.
 */
#include "interfaces/panels/PausePanel.h"

#include <gtest/gtest.h>

#include "Game.h"
#include "Utils.h"
#include "interfaces/SoundHud.h"
#include "support/Board.h"
#include "support/Finger.h"

namespace {

// After pauseByButton, one frame less than this is still too early for a press, and the full count
// is enough.
constexpr int kOpeningFrames = 8;

/// Runs at each of a few screen sizes, so that the buttons are pressed where they are really drawn.
class Pausing : public testing::TestWithParam<std::pair<int, int>> {
protected:
    static BoardSetup onScreen(std::pair<int, int> size) {
        BoardSetup setup;
        std::tie(setup.options.width, setup.options.height) = size;
        return setup;
    }

    SoundHudPanel& bar() { return board.level().soundHud->hudPanel; }

    /// The panel that is on the screen, or null.
    static PausePanel* panel() {
        for (platform::DisplayObject* child : Utils::rootMovie->children()) {
            if (auto* found = dynamic_cast<PausePanel*>(child)) return found;
        }
        return nullptr;
    }

    // The one frame after the tap matters: the tests look for the panel only once it has run.
    void pauseByButton() {
        tapOn(board, bar().pauseButton);
        board.wait(1);
    }

    // The parameter may be read here because gtest sets it before it builds the fixture.
    Board board{{"@1....."}, onScreen(GetParam())};
};

TEST_P(Pausing, TheButtonsTakePressesOnceTheBandIsOpen) {
    pauseByButton();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(board.timesHeard("select"), 1);
    board.wait(kOpeningFrames - 1);
    // Both of these taps must come to nothing: the band is not yet fully open, and the help
    // button, which restarts the level, lies under the veil.
    tapOn(board, panel()->continueButton);
    tapOn(board, bar().helpButton);
    board.wait(1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(Utils::RepeatOn) << "the veil covers the bar";
    EXPECT_EQ(panel()->horPanel.scaleY, 1);
    EXPECT_EQ(panel()->backgroundQuad.alpha(), 0.25);

    // The same button now works. A single "selectGo" shows that the early tap was not stored, and
    // the pushed block that the level takes moves again.
    tapOn(board, panel()->continueButton);
    board.wait(1);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(board.timesHeard("selectGo"), 1);
    EXPECT_TRUE(board.play("r"));
    EXPECT_EQ(board.row(), ".@1....");
}

TEST_P(Pausing, TheBackKeyPausesAndResumesEvenWhileTheBandOpens) {
    // 20 frames are well past the opening and 2 are in the middle of it, where the panel's own
    // button would not answer yet.
    for (const int framesOpen : {20, 2}) {
        board.back();
        board.wait(framesOpen);
        EXPECT_NE(panel(), nullptr);
        board.back();
        board.wait(1);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_FALSE(Utils::PauseOn);
    }
}

TEST_P(Pausing, TheBackgroundLeavesTheLevelPaused) {
    board.background();
    board.foreground();
    board.wait(1);
    EXPECT_NE(panel(), nullptr);
}

TEST_P(Pausing, QuitLeavesForLevelSelectionWithThePanelUp) {
    pauseByButton();
    board.wait(kOpeningFrames);
    tapOn(board, panel()->levelSelectButton);
    EXPECT_EQ(board.timesHeard("selectBack"), 1);
    board.wait(5);
    EXPECT_NE(panel(), nullptr);
    EXPECT_TRUE(board.waitUntil([&] { return board.screen() == ScreenKind::LevelSelectionState; }));
    EXPECT_EQ(panel(), nullptr);
}

TEST_P(Pausing, RestartBringsTheBoardBack) {
    board.play("r");
    tapOn(board, bar().helpButton);
    EXPECT_TRUE(board.waitUntil([&] { return board.steps() == 0; }));
    EXPECT_EQ(board.row(), "@1.....");
}

// The button is measured while it still works. The finger goes down on it, pausing is switched
// off, and the release must then neither pause nor sound.
TEST_P(Pausing, APressIsDroppedWhenTheBarDiesUnderTheFinger) {
    const platform::Rect button = onStage(bar().pauseButton);
    EXPECT_NEAR(button.right(), Utils::SCREEN_WIDTH, Utils::GFX_SCALE);
    board.down(button.x + 5, button.y + 5);
    board.level().soundHud->disablePause();
    board.up();
    EXPECT_FALSE(Utils::PauseOn);
    EXPECT_EQ(board.timesHeard("select"), 0);
}

INSTANTIATE_TEST_SUITE_P(, Pausing, testing::Values(std::pair(180, 320), std::pair(1080, 1794)));

TEST(PopUpPieces, TheVeilCoversTheScreenAllThroughItsDrift) {
    const Session session;
    WhiteScrollPanel veil;
    for (int frame = 1; frame <= 48; ++frame) {
        veil.update();
        // The veil moves left one pixel at every third update and starts again after 16: frame 2
        // gives 0, frame 3 gives -1, frame 47 gives -15 and frame 48 gives 0. So 48 frames are one
        // full round, and the veil must reach at least 15 pixels past the screen's width.
        EXPECT_EQ(veil.bounds().x, -(frame / 3 % 16));
        EXPECT_GE(veil.bounds().right(), Utils::WIDTH);
    }
    EXPECT_GE(veil.bounds().bottom(), Utils::HEIGHT);
}

TEST(PopUpPieces, AnOddBandIsCutTowardItsCentre) {
    const Session session;
    const HorizontalPanel band(45.5);
    // Half of 45.5 is 22.75, which is cut to 22 on both sides of the centre, so the band is 44
    // high.
    EXPECT_EQ(band.bounds(), (platform::Rect{-104, -22, 208, 44}));
    EXPECT_EQ(band.getChildAt(0).bounds(), (platform::Rect{-98, -14, 196, 29}));
}

}  // namespace
