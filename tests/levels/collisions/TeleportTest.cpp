/*
 * Sends the hero between pairs of teleport tiles and checks when a pair works: which tiles belong
 * to it, how near the middle the hero must be and what a block on one end does. Results are read
 * from the row's text, where the hero hides the tile underfoot.
 */
#include <gtest/gtest.h>

#include "support/Board.h"

namespace {

bool isTeleporting(Board& board) {
    return board.hero().isIn(Hero::IS_TELEPORTING_STATE);
}

TEST(Teleport, SendsTheHeroOnceForEachTimeItStepsOn) {
    Board board{"@T..T.."};
    board.play("r");
    // Long enough to show that the hero is not sent straight back while standing on the far end.
    board.wait(120);
    EXPECT_EQ(board.row(), ".T..@..");
    // Stepping off and on again arms the tile, and this time the hero goes back to column 5.
    board.play("rl");
    EXPECT_EQ(board.row(), ".@..T..");
    EXPECT_EQ(board.timesHeard("teleport"), 2);
}

TEST(Teleport, OnlyTheFirstTwoMakeAPair) {
    Board board{"T.T.@T."};
    board.play("r.");
    EXPECT_EQ(board.row(), "T.T..@.");
}

TEST(Teleport, TakesAHeroWhoseCentreIsInTheMiddleOfTheTile) {
    const struct {
        double x;
        double y;
        bool sent;
    } centres[] = {{5.9, 12, false}, {6, 12, true},    {18.9, 12, true}, {19, 12, false},
                   {12, 5.9, false}, {12, 18.9, true}, {12, 19, false}};
    for (const auto& centre : centres) {
        Board board{"@.T..T."};
        // Subtracting half a tile puts the hero's centre, not the corner, at the given offset.
        // Both axes accept 6 up to but not including 19.
        board.hero().placeAt(6 * 24 - 12 + centre.x, 5 * 24 - 12 + centre.y);
        board.wait(1);
        EXPECT_EQ(isTeleporting(board), centre.sent) << centre.x << ", " << centre.y;
    }
}

TEST(Teleport, BlockOnOneEndSwitchesThePairOffUntilItIsPushedAway) {
    Board board{"@cT..",  //
                ".T..."};
    // The crate lies on one end while the hero steps on the other, and nothing happens.
    board.play("rd.");
    EXPECT_EQ(board.row(1), ".@...");
    board.play("urr");
    EXPECT_EQ(board.row(), "..T@c") << "a pushing hero crosses the tile";
    board.play("dll");
    EXPECT_EQ(board.row(), "..@.c");
}

TEST(Teleport, NeverSetsTheHeroDownInTheBlockItIsPushing) {
    Board board{"@cTT..."};
    board.hold(Entity::RIGHT);
    // Half of the second step is done: the hero is between columns 5 and 6, the crate between 6
    // and 7.
    ASSERT_TRUE(board.waitUntil([&] { return board.hero().xPos >= 5 * 24 + 12; }));
    board.up();  // The hero completes the tile on one end, and the crate on the other.
    board.wait(60);
    EXPECT_EQ(board.row(), "..@c...");
    EXPECT_EQ(board.timesHeard("teleport"), 0);
}

}  // namespace
