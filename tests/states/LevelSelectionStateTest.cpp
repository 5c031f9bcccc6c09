/*
 * Opens the level selection screen in a session, drives it with taps, drags and the back key, then
 * compares the page position, the level grid, the picked level and the next screen with what is
 * expected. The fixture keeps the session and pointers to the screen and its world panel; tests
 * that need unlocked levels write them into the shared Utils state before they call open(). Waits
 * are counted in frames, so a page turn must have come to rest before its position is compared.
 */
#include "states/LevelSelectionState.h"

#include <gtest/gtest.h>

#include "game_utils/SaveManager.h"
#include "support/Menu.h"

namespace {

class LevelSelection : public testing::Test {
protected:
    // Sets both pointers, which are null until then, so tapLevel() and gridIsOpen() must not be
    // called before it; after a relaunch it has to run again.
    void open(int frames = 30) {
        screen = &enterScreen<LevelSelectionState>(session);
        worlds = &screen->worldSelectorPanel;
        session.wait(frames);
    }
    void tapMiddle() { session.tap(90, 128); }
    void tapEdge(double x) {
        session.tap(x, 128);
        session.wait(30);
    }
    void tapLevel(int level) { tapOn(session, worlds->buttonsContainer.levelButtons.at(level - 1)); }
    bool gridIsOpen() const { return worlds->buttonsContainer.y == 0; }
    // The world counts from 0 and its levels from 1: (1, 6) marks levels 1 to 6 of the second
    // world. Only the slot in memory is written here.
    static void unlockLevels(int world, int count) {
        Utils::Slot.levelSeqUnlocked[world] = 1;
        std::fill_n(Utils::Slot.levelUnlocked.begin() + GameSlot::levelIndex(world, 1), count, 1);
    }

    Session session;
    LevelSelectionState* screen = nullptr;
    WorldSelectorPanel* worlds = nullptr;
};

TEST_F(LevelSelection, ANewPlayersTapStartsTheFirstLevelButACancelledTouchDoesNot) {
    open();
    session.down(90, 128);
    session.background();
    session.foreground();
    session.wait(5);
    EXPECT_EQ(screen->choice, -1);

    Utils::CurrentLevel = 7;
    tapMiddle();
    EXPECT_TRUE(reaches(session, ScreenKind::LevelState));
    EXPECT_EQ(Utils::CurrentLevel, 1);
}

TEST_F(LevelSelection, EdgeTapsTurnThePagesAndLockedWorldsStayShut) {
    open();
    tapEdge(10);
    EXPECT_EQ(worlds->CAT_INDEX, 0);
    // The repeated 3 is a tap on the last page, which leaves the container at -540 and makes no
    // sound, hence three scrolls for four taps.
    for (const int page : {1, 2, 3, 3}) {
        tapEdge(170);
        EXPECT_EQ(worlds->catsContainer.x, -180 * page);
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_HERO_INDEX), page);
    }
    EXPECT_EQ(framesOfSound(session, "cat_scroll").size(), 3U);
    EXPECT_TRUE(worlds->locks[3]->visible);
    EXPECT_EQ(worlds->cats[3]->gfxHandleClip().color, 0U);

    session.takeSounds();
    tapMiddle();
    session.wait(5);
    EXPECT_EQ(screen->choice, -1);
    EXPECT_TRUE(session.sounds().empty());
    tapEdge(10);
    EXPECT_EQ(worlds->CAT_INDEX, 2);
}

TEST_F(LevelSelection, ADragSnapsToTheNearestPageAndClosesTheGridOnlyOnAnother) {
    unlockLevels(0, 2);
    open();
    tapMiddle();
    session.wait(45);
    ASSERT_TRUE(gridIsOpen());

    dragSlowly(session, 5, 175, 245);
    EXPECT_DOUBLE_EQ(worlds->catsContainer.x, 81);
    session.wait(30);
    // 80 to the left is less than half of a 180 wide page, so it springs back to 0; the next drag,
    // 100 long, passes the half and turns the page.
    dragSlowly(session, 170, 90, 245);
    session.wait(30);
    EXPECT_EQ(worlds->catsContainer.x, 0);
    EXPECT_TRUE(gridIsOpen());

    dragSlowly(session, 170, 70, 245);
    session.wait(30);
    EXPECT_EQ(worlds->CAT_INDEX, 1);
    EXPECT_FALSE(gridIsOpen());
}

TEST_F(LevelSelection, TheGridComesBackAfterAQuitAndOffersOnlyUnlockedLevels) {
    unlockLevels(1, 6);
    Utils::Variable(GameSlot::VARIABLE_CUTSCENE_INDEX) = 0b11;
    Utils::Variable(GameSlot::VARIABLE_WORLD) = 1;
    Utils::COME_FROM_LEVEL = true;
    open(1);
    ASSERT_TRUE(gridIsOpen());
    session.wait(30);

    tapLevel(7);
    session.wait(1);
    EXPECT_EQ(screen->choice, -1);
    tapLevel(6);
    session.wait(1);
    EXPECT_EQ(screen->choice, 0);
    EXPECT_EQ(Utils::CurrentLevel, 6);
    EXPECT_EQ(SaveManager::StoredSlot().gameVariables[GameSlot::VARIABLE_WORLD], 1);

    session.back();  // During the fade, the key still has the last word.
    EXPECT_TRUE(reaches(session, ScreenKind::SplashState));
}

TEST_F(LevelSelection, TheLastLevelPickedIsTheOnePlayed) {
    unlockLevels(0, 6);
    open();
    tapMiddle();
    session.wait(45);
    ASSERT_TRUE(gridIsOpen());

    // A second finger rests on level 1 while the first taps level 4, and lifts once the fade has begun.
    const platform::Rect first = onStage(worlds->buttonsContainer.levelButtons.at(0));
    const platform::Point onFirst{first.x + first.width / 2, first.y + first.height / 2};
    session.runtime().touch(platform::TouchPhase::Began, onFirst, 1);
    tapLevel(4);
    session.wait(3);
    // This touch began before the fade, so its lift still picks level 1 over level 4.
    session.runtime().touch(platform::TouchPhase::Ended, onFirst, 1);
    session.wait(1);
    tapLevel(2);  // A touch that begins now lands on the fade.
    EXPECT_TRUE(reaches(session, ScreenKind::LevelState));
    EXPECT_EQ(Utils::CurrentLevel, 1);
}

TEST_F(LevelSelection, ANewWorldIsRevealedOnceAndDeafToTouches) {
    unlockLevels(1, 1);
    Utils::Variable(GameSlot::VARIABLE_WORLD) = 1;
    // Taken before open(), so the 71 for the stars includes the frames that open() runs.
    const std::int64_t start = session.frame();
    open(20);
    EXPECT_EQ(worlds->catsContainer.x, 0);
    tapMiddle();
    session.wait(50);
    EXPECT_TRUE(worlds->locks[1]->visible);
    session.wait(30);
    EXPECT_EQ(framesOfSound(session, "stars", start), std::vector{71});
    EXPECT_FALSE(worlds->locks[1]->visible);
    EXPECT_FALSE(worlds->cats[1]->filter);
    EXPECT_EQ(screen->choice, -1);

    // On the second visit the page stands at the new world after one frame, with its lock already
    // gone.
    session.relaunch();
    unlockLevels(1, 1);
    open(1);
    EXPECT_EQ(worlds->catsContainer.x, -180);
    EXPECT_FALSE(worlds->locks[1]->visible);
}

TEST_F(LevelSelection, TheFirstTabPressedDecides) {
    constexpr std::array kTargets{ScreenKind::SplashState, ScreenKind::GachaponState, ScreenKind::WizardSelectionState};
    for (int tab = 0; tab < 3; ++tab) {
        open();
        tapOn(session, screen->tabs.tab(tab));
        // For tab 2 the taps are 2, 0 and 1, and the wizard selection still opens.
        tapOn(session, screen->tabs.tab((tab + 1) % 3));
        session.wait(6);  // The fade now covers the tabs, so the next tap is on no button.
        tapOn(session, screen->tabs.tab(1));
        EXPECT_TRUE(reaches(session, kTargets[tab])) << tab;
    }
}

}  // namespace
