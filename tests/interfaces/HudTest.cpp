/*
 * Plays frames on a small board and checks what the level's HUD shows at exact frame counts. Board
 * supplies the level and advances it, and the tests then read the HUD's sprites and panels
 * directly. Best step counts, lives and boss lives go in through the static state of Utils. The
 * heart test instead builds its own panel and calls update by hand.
 */
#include "interfaces/Hud.h"

#include <gtest/gtest.h>

#include <set>

#include "Utils.h"
#include "interfaces/panels/BossLivesPanel.h"
#include "interfaces/panels/LivesPanel.h"
#include "interfaces/panels/MessageBanner.h"
#include "interfaces/panels/TutorialTextPanel.h"
#include "support/Board.h"

namespace {

class HudInPlay : public testing::Test {
protected:
    /// The two digits, and a star while they are gold.
    std::string counter() {
        const auto digitOf = [](const GameSprite& sprite) { return sprite.gfxHandleClip().currentFrame(); };
        const bool gold = hud.digit0.getChildAt(1).visible && hud.digit1.getChildAt(1).visible;
        return std::to_string(digitOf(hud.digit0)) + std::to_string(digitOf(hud.digit1)) + (gold ? "*" : "");
    }

    // Must stay the first member: the two references below are bound from it, in order of
    // declaration.
    Board board{"@1....."};
    Hud& hud = *board.level().hud;
    MessageBanner& banner = hud.messageTextPanel;
};

TEST_F(HudInPlay, CountsStepsInGoldUntilTheBestIsReached) {
    // With a best of 2, the counter is gold at 0 and 1 steps and plain from 2 on, since equalling
    // the best no longer beats it.
    Utils::Slot.levelTime[Utils::CurrentLevel - 1] = 2;
    EXPECT_EQ(counter(), "00*");
    board.play("r");
    EXPECT_EQ(counter(), "01*");
    board.play("r");
    EXPECT_EQ(counter(), "02");
    hud.updateDigits(150);
    EXPECT_EQ(counter(), "99");
}

TEST_F(HudInPlay, TheSwipeHintFadesInOverTwelveFrames) {
    hud.showTutorial();
    board.wait(11);
    EXPECT_NEAR(hud.tutorialSprite.alpha(), 0.9, 1e-9);
    board.wait(1);
    EXPECT_EQ(hud.tutorialSprite.alpha(), 1);
}

TEST_F(HudInPlay, ABannerDropsInFreezesTheLevelAndLeaves) {
    hud.showMessage("go", -1, 30, true, true);
    board.wait(15);
    EXPECT_LT(banner.alpha(), 1);
    board.wait(1);
    EXPECT_EQ(banner.alpha(), 1);
    EXPECT_EQ(banner.y, 32);

    // Frames 16 to 30 have the banner at rest with the level frozen. The freeze ends on frame 31,
    // and the banner takes seven more frames to leave, then returns to its starting height and
    // colour for the next message.
    board.wait(14);
    EXPECT_TRUE(Utils::FreezeOn);
    board.wait(1);
    EXPECT_FALSE(Utils::FreezeOn);
    board.wait(6);
    EXPECT_TRUE(banner.visible);
    board.wait(1);
    EXPECT_FALSE(banner.visible);
    EXPECT_EQ(banner.y, 64);
    EXPECT_EQ(banner.getColor(), platform::kWhite);
}

TEST_F(HudInPlay, ADelayedHurryMessageBlinks) {
    hud.showMessage("hurry up!", 10, 120, false);
    board.wait(9);
    EXPECT_FALSE(banner.visible);
    board.wait(1);
    EXPECT_TRUE(banner.visible);
    board.wait(15);
    EXPECT_EQ(banner.getColor(), 0xFF004DU);
    board.wait(15);
    EXPECT_EQ(banner.getColor(), platform::kWhite);
}

TEST_F(HudInPlay, AShakingBannerJigglesItsTextAtMostAPixelFromRest) {
    hud.showMessage("go", -1, 600, false, false, true);
    const platform::DisplayObject& text = banner.getChildAt(3);
    std::set<double> offsets;
    for (int frame = 0; frame < 300; ++frame) {
        board.wait(1);
        offsets.insert(text.x);
        // The text rests at x 0 and y 8, so taking off 8 lets both axes share one set of offsets.
        offsets.insert(text.y - 8);
    }
    EXPECT_EQ(offsets, (std::set<double>{-1, 0, 1}));
}

TEST_F(HudInPlay, BossPipsFillMakeWayForAMessageAndEmpty) {
    const auto fullPips = [&] {
        return std::ranges::count(hud.bossLivesPanel.pips, 1, [](auto* pip) { return pip->gfxHandleClip().frame; });
    };
    Utils::BossLives = 7;
    hud.showBossLives();
    board.wait(9);
    EXPECT_EQ(fullPips(), 0);
    // The first pip fills on frame 26 and the second one frame later. Seven lives still end as
    // five full pips.
    board.wait(1 + 16);
    EXPECT_EQ(fullPips(), 1);
    board.wait(1);
    EXPECT_EQ(fullPips(), 2);

    hud.showMessage("go");
    EXPECT_FALSE(hud.bossLivesPanel.visible);
    board.wait(200);
    EXPECT_TRUE(hud.bossLivesPanel.visible);
    EXPECT_EQ(fullPips(), 5);

    Utils::BossLives = 0;
    board.wait(8);
    EXPECT_EQ(fullPips(), 0);
    EXPECT_FALSE(hud.bossLivesPanel.visible);
}

TEST_F(HudInPlay, AHeartBlinksBeforeItLosesALifeAndGainsOneAtOnce) {
    int& lives = Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES);
    // Sets both the maximum and the current lives to 4. Two hearts then stand for two lives
    // apiece, so hearts[1] covers the third and fourth.
    lives = Utils::Variable(GameSlot::VARIABLE_PLAYER_MAX_LIVES) = 4;
    LivesPanel panel;
    ASSERT_EQ(panel.hearts.size(), 2U);
    const GameSprite& heart = *panel.hearts[1];

    lives = 3;
    // Runs 29 updates. The heart keeps its old frame while its inner clip blinks, and the 30th
    // update takes the life away.
    for (int frame = 1; frame < 30; ++frame) panel.update();
    EXPECT_EQ(heart.frame, 1);
    EXPECT_EQ(heart.gfxHandleClip().frame, 2);
    panel.update();
    EXPECT_EQ(heart.frame, 2);

    lives = 4;
    panel.update();
    EXPECT_EQ(heart.frame, 1);
}

TEST_F(HudInPlay, ALessonTextFadesAway) {
    hud.setTutorialText(3);
    hud.setTutorial(true);
    board.wait(27);
    EXPECT_TRUE(hud.tutorialTextPanel.visible);
    EXPECT_NEAR(hud.tutorialTextPanel.getChildAt(0).alpha(), 0.9, 1e-9);
    board.wait(1);
    EXPECT_FALSE(hud.tutorialTextPanel.visible);
}

}  // namespace
