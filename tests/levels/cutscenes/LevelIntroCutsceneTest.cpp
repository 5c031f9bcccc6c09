/*
 * Runs levels with their intro and checks when control passes to the player and what ends a
 * lesson. BLOCK_INPUT, the cutscene state and the number of open balloons are read at exact
 * frames. A lesson goes on after input is released, and play begins only with the move it teaches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Utils.h"
#include "interfaces/Hud.h"
#include "support/Board.h"

namespace {

int openBalloons(Board& board) {
    const auto& dialogs = board.level().hud->dialogsManager.dialogs;
    return static_cast<int>(std::ranges::count_if(dialogs, [](const auto& dialog) { return dialog != nullptr; }));
}

TEST(LevelIntro, WithoutALessonPlayBeginsInThe21stFrame) {
    // Marks the first level as won, which leaves it without the lesson that the next test sees in
    // the same level.
    const auto winFirstLevel = [] { Utils::Slot.levelUnlocked[1] = 1; };
    for (const int number : {1, 4}) {
        Board board({"@"}, {.number = number, .skipIntro = false, .prepare = winFirstLevel});
        board.wait(20);
        EXPECT_TRUE(board.level().isInCutscene());
        EXPECT_TRUE(board.level().BLOCK_INPUT);
        board.wait(1);
        EXPECT_TRUE(board.level().isPlaying());
        EXPECT_FALSE(board.level().BLOCK_INPUT);
        EXPECT_TRUE(board.level().LEVEL_STARTED);
    }
}

TEST(LevelIntro, TheFirstLessonTeachesWalkingAndThenPushing) {
    Board board({"@.c.."}, {.number = 1, .skipIntro = false});
    const GameSprite& swipeHint = board.level().hud->tutorialSprite;
    board.wait(180);
    EXPECT_FALSE(swipeHint.visible);
    // The hint appears by frame 240, but input is released only one frame later.
    board.wait(60);
    EXPECT_TRUE(swipeHint.visible);
    EXPECT_TRUE(board.level().BLOCK_INPUT);
    board.wait(1);
    EXPECT_FALSE(board.level().BLOCK_INPUT);

    board.hold(Entity::RIGHT);
    // The hero gets to column 5 and is held there by the crate for the rest of the 200 frames,
    // since this lesson still forbids pushing.
    board.wait(200);
    EXPECT_FALSE(swipeHint.visible);
    EXPECT_EQ(board.row(), ".@c..") << "pushing waits until it has been explained";
    EXPECT_EQ(openBalloons(board), 1);

    EXPECT_TRUE(board.play("r"));
    EXPECT_TRUE(board.level().isPlaying());
    // The balloon may need up to 60 frames to close after play has begun.
    board.wait(60);
    EXPECT_EQ(openBalloons(board), 0);
}

TEST(LevelIntro, EachLessonEndsWithTheMoveItAsksFor) {
    struct Case {
        int world, number;
        std::string_view notYet, ending;
    };
    const Case cases[] = {
        {1, 2, "lr", "d"}, {1, 3, "lr", "d"}, {1, 8, "lr", "r"}, {1, 11, "lr", "d"}, {2, 1, "du", "r"},
        {1, 5, "..", "l"}, {2, 8, "..", "l"}, {3, 9, "..", "l"}, {4, 1, "..", "l"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.world << "-" << test.number);
        // From column 5 the hero can walk left freely, while right and down each push a crate. So
        // "lr" only walks and returns, and "du" pushes the lower crate and comes back.
        Board board({".@c.", ".c.."}, {.world = test.world, .number = test.number, .skipIntro = false});
        board.wait(29);
        EXPECT_EQ(openBalloons(board), 0);
        board.wait(1);
        EXPECT_FALSE(board.level().BLOCK_INPUT);

        // Neither 300 frames of waiting, nor a tap, nor the wrong moves may end the lesson.
        board.wait(300);
        board.tap(90, 250);
        board.play(test.notYet);
        EXPECT_TRUE(board.level().isInCutscene());
        EXPECT_EQ(openBalloons(board), 1);

        board.play(test.ending);
        EXPECT_TRUE(board.level().isPlaying());
        board.wait(60);
        EXPECT_EQ(openBalloons(board), 0);
    }
}

}  // namespace
