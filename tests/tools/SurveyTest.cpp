#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "solver/PuzzleReader.h"
#include "solver/Survey.h"
#include "support/Board.h"

namespace {

using namespace solver;
using testing::ElementsAre;
using testing::IsEmpty;

Survey surveyOf(const std::vector<std::string_view>& rows) {
    return survey(readPuzzle({Board::mapOf(rows)}));
}

// The board starts at column 4, row 5.
TEST(Survey, FindsTheBlocksThatChangeNothing) {
    const Survey needed = surveyOf({"#######", "@cxF.o#", "#######"});
    EXPECT_THAT(needed.idleBlocks, IsEmpty());  // Without the crate, the hero cannot push the spiked block.

    const Survey spare = surveyOf({"@F.o...", ".......", "......c"});
    EXPECT_THAT(spare.blocks, ElementsAre(Tile{10, 7}));
    EXPECT_THAT(spare.idleBlocks, ElementsAre(Tile{10, 7}));

    const Survey pair = surveyOf({"@F.o...", ".......", ".....H."});
    EXPECT_THAT(pair.blocks, ElementsAre(Tile{9, 7}));  // Two halves, one block.
}

TEST(Survey, FindsTheTrapsNearTheStart) {
    // A food that reaches the corner is lost; one that goes right wins.
    const Survey corner = surveyOf({"#####", "#.F.o", "#.@.#", "#####"});
    EXPECT_EQ(corner.steps, 2);
    EXPECT_TRUE(corner.firstPushCanLose);
    EXPECT_GT(corner.nearDead, 0);
    EXPECT_LT(corner.nearDead, corner.nearPositions);

    const Survey open = surveyOf({"@F.o"});
    EXPECT_FALSE(open.firstPushCanLose);
    EXPECT_EQ(open.nearDead, 0);
}

TEST(Survey, CountsTheOrdersThatWinInTheFewestSteps) {
    EXPECT_EQ(surveyOf({"@F.o"}).shortestOrders, 1);
    // Two foods a step from their blankets: either goes first.
    EXPECT_EQ(surveyOf({"@Fo....", ".......", "@Fo...."}).shortestOrders, 2);
}

TEST(Survey, WeighsSceneryByWhatItChanges) {
    const Survey walled = surveyOf({".......", "@F.#..o", "......."});
    ASSERT_EQ(walled.scenery.size(), 1U);
    EXPECT_THAT(walled.idleScenery, IsEmpty());  // Without the rock the food goes straight.

    const Survey aside = surveyOf({"@F.o...", ".......", "......#"});
    EXPECT_THAT(aside.idleScenery, ElementsAre(0));
}

TEST(Survey, FindsTheLoneObstaclesThatNoPatternExplains) {
    struct Case {
        std::vector<std::string_view> rows;
        std::size_t strewn;
        std::size_t inAPattern;
    };
    const std::vector<Case> cases{
        {{"@F.o...", ".......", "...#...", ".......", "...##..", "......."}, 2, 0},  // A rock, and a pair.
        {{"@F.o...", ".......", "..###..", "......."}, 0, 0},                        // A wall of three.
        {{"@F.o...", ".......", "..#....", "...#..."}, 2, 0},             // Corner to corner, they are still apart.
        {{"@F.o...", ".......", ".#.#.#.", ".......", ".#.#.#."}, 0, 6},  // A grid of pillars.
        {{"@F.o...", ".......", ".#.#.#.", ".......", ".#.#..#"}, 2, 4},  // A grid, and two out of step.
        {{"@F.o...", ".......", ".#.#.#.", ".......", "......."}, 3, 0},  // A row may be chance.
        {{"@F.o...", ".......", ".#.##..", ".......", ".#.##.."}, 4, 0},  // Two shapes make no grid.
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rows));
        const LoneObstacles lone = loneObstaclesOf(readPuzzle({Board::mapOf(each.rows)}));
        EXPECT_EQ(lone.strewn.size(), each.strewn);
        EXPECT_EQ(lone.inAPattern.size(), each.inAPattern);
    }
    // Drawn from the ring round the board: a rock against the room's wall is a part of it.
    const LoneObstacles walled = loneObstaclesOf(readPuzzle(
        {Board::mapOf({"#########", "#@F.o...#", "##......#", "#.......#", "#...#...#"}, {.column = 3, .row = 4})}));
    EXPECT_EQ(walled.strewn.size(), 1U);
}

TEST(Survey, TellsWhetherASkullBlockMustBreak) {
    const auto skullsAt = [](std::vector<std::string_view> rows, std::vector<Tile> skulls) {
        BoardSetup setup;
        for (const Tile tile : skulls) setup.markers.push_back(markerAt("SkullBlockScript1", tile.column, tile.row));
        return survey(readPuzzle({Board::mapOf(rows, setup)})).needsASkullBroken;
    };
    // Two skull blocks bar the way down to the food, and the first to reach the spikes breaks.
    EXPECT_EQ(skullsAt({"#######", "@..^###", "##.Fo##", "#######"}, {{5, 6}, {6, 6}}), true);
    EXPECT_EQ(skullsAt({"@F.o...", ".......", "......^"}, {{9, 7}}), false);              // It may break, to no end.
    EXPECT_EQ(skullsAt({"#######", "@vv^###", "##.Fo##", "#######"}, {}), std::nullopt);  // Vases are not skulls.
}

TEST(Survey, ReadsTheBlocksThatAreIdleOnPurpose) {
    EXPECT_THAT(declaredIdle(""), IsEmpty());
    EXPECT_THAT(declaredIdle("9 8: the spare star is the trap; 6 9: a decoy, that looks useful"),
                ElementsAre(Tile{9, 8}, Tile{6, 9}));
    EXPECT_THROW(declaredIdle("9 8"), std::runtime_error);
    EXPECT_THROW(declaredIdle("nine 8: no number"), std::runtime_error);
}

}  // namespace
