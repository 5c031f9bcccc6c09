#include <gtest/gtest.h>

#include "Utils.h"
#include "playtest/Session.h"

TEST(GameServices, KeepUnlocksTheLowestScoreAndTheSignInAcrossStarts) {
    Session session;
    session.runtime().gameServices.unlockAchievement("skin_3");
    for (const int score : {300, 280, 290}) session.runtime().gameServices.submitScore("steps_world_1", score);
    Utils::Variable(GameSlot::VARIABLE_GOOGLE_SIGN_IN) = 1;
    Utils::StartNewGame();

    session.relaunch();
    session.wait(1);
    const auto& services = session.runtime().gameServices;
    EXPECT_TRUE(services.isUnlocked("skin_3"));
    EXPECT_FALSE(services.isUnlocked("skin_4"));
    EXPECT_EQ(services.bestScore("steps_world_1"), 280);
    EXPECT_TRUE(services.isSignedIn());
}

TEST(GameServices, AViewKeepsTheTapOrBackKeyThatClosesItFromTheGame) {
    Session session;
    auto& services = session.runtime().gameServices;
    int heard = 0;
    const auto keys = session.runtime().stage.keyDown.connect([&](platform::Key) { ++heard; });
    const auto touches = session.runtime().stage.touched.connect([&](const platform::Touch&) { ++heard; });

    services.showAchievements();
    session.back();
    EXPECT_FALSE(services.isViewOpen());
    services.showLeaderboards();
    session.tap(90, 160);
    EXPECT_FALSE(services.isViewOpen());
    EXPECT_EQ(heard, 0);
}
