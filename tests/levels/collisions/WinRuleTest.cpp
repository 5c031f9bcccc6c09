/*
 * Plays short pushes to find out when a level counts as won: with all food on blankets, none
 * broken, and nothing else taken into account.
 */
#include <gtest/gtest.h>

#include "support/Board.h"

namespace {

bool isCelebrating(Board& board) {
    return board.hero().isIn(Hero::IS_LEVEL_WON_STATE);
}

TEST(WinRule, NeedsEveryFoodOnABlanket) {
    Board board{"@Fo.f",  //
                ".F.o."};
    board.play("r");
    EXPECT_FALSE(isCelebrating(board));
    // The hero goes around to the lower row and pushes its food two tiles to the blanket; the food
    // drawn as f lay on one from the start.
    board.play("ldrr");
    EXPECT_TRUE(board.won());
    EXPECT_EQ(board.timesHeard("cheer"), 1);
}

TEST(WinRule, OtherBlocksOnBlanketsCountForNothing) {
    Board board{"@vo",  //
                "..F"};
    board.play("r.");
    EXPECT_FALSE(isCelebrating(board));
}

TEST(WinRule, CatchesTheLastFoodTwoPixelsShortOfTheBlanket) {
    Board board{"@F.o..."};
    const Block& food = *board.blockAt(5, 5);
    const double blanketX = 7 * 24;
    board.hold(Entity::RIGHT);
    ASSERT_TRUE(board.waitUntil([&] { return food.xPos >= blanketX - 2; }));
    EXPECT_FALSE(isCelebrating(board));

    board.wait(1);
    EXPECT_TRUE(isCelebrating(board));
    // The food is put exactly on the blanket in the frame that wins, two pixels before the push
    // would have ended.
    EXPECT_EQ(food.xPos, blanketX);
    EXPECT_TRUE(board.waitUntil([&] { return board.won(); }, 95));
}

TEST(WinRule, FoodThatIsNotTheLastSlidesAcrossABlanket) {
    Board board{"@Fo...F"};
    board.play("rrr");
    // The blanket on column 6 does not hold this food, because another one on column 10 is still
    // off its blanket.
    EXPECT_EQ(board.row(), "..o@F.F");
    EXPECT_FALSE(isCelebrating(board));
}

TEST(WinRule, BrokenFoodLeavesTheAttemptUnwinnable) {
    Board board{"@F^.f"};
    board.play("r");
    board.wait(45);
    EXPECT_EQ(board.row(), ".@^.f");
    EXPECT_FALSE(isCelebrating(board));
}

}  // namespace
