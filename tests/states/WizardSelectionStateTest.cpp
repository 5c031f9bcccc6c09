/*
 * Plays a carousel with a simulated finger and checks which skin comes to the front, which may be
 * chosen, and what leaving does to the music and the stored choice. The fixture unlocks slot 10
 * and enters the screen before each test, and dragBy lets the strip settle before it reads the
 * index.
 */
#include "states/WizardSelectionState.h"

#include <gtest/gtest.h>

#include "SoundSystem.h"
#include "support/Menu.h"

namespace {

class SkinSelection : public testing::Test {
protected:
    SkinSelection() {
        Utils::Slot.heroUnlocked[10] = 1;
        screen = &enterScreen<WizardSelectionState>(session);
        session.wait(30);
    }
    int dragBy(double distance) {
        // Centred on x 90, so a distance of 160 runs from 10 to 170; a positive distance moves the
        // finger right and the index down.
        dragSlowly(session, 90 - distance / 2, 90 + distance / 2);
        session.wait(30);
        return screen->heroSelectorPanel.CAT_INDEX;
    }

    Session session;
    WizardSelectionState* screen;
};

TEST_F(SkinSelection, TheCarouselWrapsBothWays) {
    EXPECT_EQ(dragBy(30), 0);
    EXPECT_EQ(dragBy(60), 10);
    EXPECT_EQ(dragBy(80), 9);
    EXPECT_EQ(dragBy(-160), 0);
    EXPECT_EQ(dragBy(-80), 1);
}

TEST_F(SkinSelection, AFlickGlidesOn) {
    session.down(170, 200);
    for (const int x : {140, 110}) {
        session.move(x, 200);
        session.wait(1);
    }
    // Let go without the settling wait of dragSlowly, so the strip runs on past the 60 pixels
    // dragged.
    session.up();
    session.wait(90);
    EXPECT_EQ(screen->heroSelectorPanel.catsContainer.x, -240);
}

TEST_F(SkinSelection, OnlyAnOwnedSkinCanBeWornAndItIsKept) {
    ASSERT_EQ(dragBy(-80), 1);
    tapOn(session, screen->tabs.tab(1));
    EXPECT_EQ(screen->choice, -1);

    ASSERT_EQ(dragBy(160), 10);
    tapOn(session, screen->tabs.tab(1));
    EXPECT_TRUE(reaches(session, ScreenKind::LevelSelectionState));
    session.relaunch();
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_HERO_SKIN), 10);
}

TEST_F(SkinSelection, TheBackKeyStopsTheMusicAndTheExitTabKeepsItPlaying) {
    tapOn(session, screen->tabs.tab(0));
    session.wait(1);
    EXPECT_EQ(SoundSystem::LastMusicName, "menu");
    EXPECT_TRUE(reaches(session, ScreenKind::LevelSelectionState));

    screen = &enterScreen<WizardSelectionState>(session);
    session.wait(30);
    session.back();
    session.wait(1);
    EXPECT_EQ(SoundSystem::LastMusicName, "");
    EXPECT_TRUE(reaches(session, ScreenKind::LevelSelectionState));
    EXPECT_EQ(SoundSystem::LastMusicName, "menu");
}

TEST_F(SkinSelection, LeavingChangesNothing) {
    ASSERT_EQ(dragBy(80), 10);
    // Skin 10 is owned and could be chosen, so the stored 0 shows that the taps after the exit tab
    // changed nothing.
    tapOn(session, screen->tabs.tab(0));
    tapOn(session, screen->tabs.tab(1));
    session.back();
    EXPECT_TRUE(reaches(session, ScreenKind::LevelSelectionState));
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_HERO_SKIN), 0);
}

}  // namespace
