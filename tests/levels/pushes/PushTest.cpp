/*
 * Exercises pushing: which lines of blocks move, how far, on which frames, and what happens to
 * things in the way. Many tests describe a board as a picture, drag with startPush or
 * pushAllTheWay, and compare the resulting picture and the counted steps. Releasing goes through
 * letGo, and expectAllAtRest then checks that the pushable blocks and the level's tile map agree.
 * The timing test uses timePush, which records the frames of one push in a Timeline.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "entities/enemies/Enemy.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/items/ItemsManager.h"
#include "support/Board.h"

namespace {

using Picture = std::vector<std::string_view>;
using Rows = std::vector<std::string>;

/// Drags until the push has started, and keeps the finger down.
void startPush(Board& board, int direction) {
    board.hold(direction);
    ASSERT_TRUE(board.waitUntil([&] { return board.hero().isIn(Hero::IS_PUSHING_STATE); }, 60));
}

void letGo(Board& board) {
    board.up();
    ASSERT_TRUE(board.waitUntil([&] { return board.hero().isIn(Hero::IS_STANDING_STATE); }, 60));
}

/// Leans on whatever is ahead for long enough to cross the board.
void pushAllTheWay(Board& board, int direction) {
    board.hold(direction);
    board.wait(240);
    letGo(board);
}

void expectAllAtRest(Board& board) {
    for (const auto& block : board.level().blocksManager->blocks) {
        if (!block || !block->IS_PUSHABLE) continue;
        EXPECT_TRUE(block->isIdle());
        // Positions on the board are not negative, so the sum is zero only when both coordinates
        // are multiples of 24.
        EXPECT_EQ(std::fmod(block->xPos, 24) + std::fmod(block->yPos, 24), 0);
        EXPECT_EQ(board.level().levelData->getTileValueAt(block->getTileMidX(), block->getTileMidY()), 1);
    }
}

struct PushCase {
    std::string_view rule;
    int direction;
    Picture before;
    Rows after;
    int steps;
    std::vector<platform::Marker> markers{};
};

TEST(Push, GoesAsFarAsTheRulesLetIt) {
    constexpr int kDown = Entity::DOWN, kLeft = Entity::LEFT, kUp = Entity::UP, kRight = Entity::RIGHT;
    // The picture's first tile is column 4, row 5, so the area at 8, 5 covers the fifth character.
    // Digits are weights, - and | slide along one axis, H with h and V under u are pairs, and ?
    // marks the white flower.
    const PushCase cases[] = {
        {"a line moves to the board's edge", kRight, {"@ccc..."}, {"...@ccc"}, 3},
        {"and to the other edge", kLeft, {"...c.c@"}, {"cc@...."}, 4},
        {"a line that touches the edge stays", kRight, {"....@cc"}, {"....@cc"}, 0},
        {"a block met on the edge stops the line", kRight, {"...@c.c"}, {"....@cc"}, 1},
        {"scenery stops the line", kRight, {"@c.c.#."}, {"..@cc#."}, 2},
        {"a closed door stops the line", kRight, {"@c.D..."}, {".@cD..."}, 1},
        {"a wall area stops the line", kRight, {"@c....."}, {"..@c..."}, 2, {areaAt("CollisionArea", 8, 5, 1, 1)}},
        {"so does the foot of a house", kRight, {"@c....."}, {"..@c..."}, 2, {markerAt("HouseBlockScript7", 8, 4)}},
        {"a white flower does not", kRight, {"@c....."}, {"...?.@c"}, 5, {markerAt("WhiteFlowerBlockScript1", 7, 5)}},
        {"a heavier block stops the line", kRight, {"@1.2..."}, {".@12..."}, 1},
        {"even at once", kLeft, {"....21@"}, {"....21@"}, 0},
        {"only the lead block's weight counts", kRight, {"@212.3."}, {".@2123."}, 1},
        {"the heaviest moves them all", kRight, {"@32.3.."}, {"...@323"}, 3},
        {"one-axis blocks move along their axis", kRight, {"@-.-..."}, {"....@--"}, 4},
        {"and not across it", kRight, {"@|....."}, {"@|....."}, 0},
        {"nor in a line", kUp, {".", "-", ".", "|", "@"}, {".", "-", "|", "@", "."}, 1},
        {"a spike block down the line is harmless", kRight, {"@c.x..."}, {"....@cx"}, 4},
        {"a pair moves lengthwise", kLeft, {"...H.@."}, {"Hh@...."}, 3},
        {"either half can be stopped", kUp, {".#", "..", "H.", "@."}, {".#", "Hh", "@.", ".."}, 1},
        {"or refuse from the start", kRight, {"@...", ".V#."}, {"@u..", ".V#."}, 0},
        {"a pair takes along what either half meets", kRight, {"@c.....", "...V.c."}, {"...@cu.", ".....Vc"}, 3},
        {"a line moves down to the edge too",
         kDown,
         {"@", "c", ".", "c", ".", ".", ".", ".", "."},
         {".", ".", ".", ".", ".", ".", "@", "c", "c"},
         6},
    };
    for (const PushCase& test : cases) {
        SCOPED_TRACE(test.rule);
        Board board{test.before, {.markers = test.markers}};
        pushAllTheWay(board, test.direction);
        EXPECT_EQ(board.rows(), test.after);
        EXPECT_EQ(board.steps(), test.steps);
        expectAllAtRest(board);
    }
}

TEST(Push, ARearBlockStopsAtWhatStandsInAGapOfItsLine) {
    // Both pairs reach into the lower row, and the rock stands between their halves.
    Board board{"@.cc...", ".V.#V.."};
    // After one step the rear pair's lower half touches the rock at column 7, which stops the
    // whole line although the front pair still has room.
    pushAllTheWay(board, Entity::RIGHT);
    EXPECT_EQ(board.rows(), (Rows{".@uccu.", "..V#.V."}));
}

TEST(Push, TheHeavyVerticalPairGivesWayOnlyAtItsLowerHalf) {
    // The marker's tile is the lower half, with the upper half in row 5. Pushed from row 6, the
    // pair travels from column 7 to the edge at column 10 while the block behind it goes from 5 to
    // 9, hence 4 steps.
    const BoardSetup setup{.markers = {markerAt("ArcadeVerBlockScript2", 7, 6)}};
    for (const auto& [picture, steps] : {std::pair{Picture{"@1.....", "......."}, 1}, {{".......", "@1....."}, 4}}) {
        Board board{picture, setup};
        pushAllTheWay(board, Entity::RIGHT);
        EXPECT_EQ(board.steps(), steps);
    }
}

TEST(Push, AHalfWithoutItsOtherHalfIsPushedAlone) {
    Board board{"....", "H...", "@..."};
    BlocksManager& blocks = *board.level().blocksManager;
    board.blockAt(5, 6)->setDisappear(true);
    board.wait(1);
    // The rock fills the tile the vanished half stood on; the half that is left still goes up
    // alone, from row 6 to row 5.
    blocks.createRockBlockAt(5 * 24, 6 * 24);
    ASSERT_TRUE(board.play("u"));
    EXPECT_EQ(board.rows(), (Rows{"H...", "@#..", "...."}));
}

TEST(Push, AHeavierBlockHopsAndTheHeroLeansInVain) {
    Board board{"@12...."};
    board.hold(Entity::RIGHT);
    ASSERT_TRUE(board.waitUntil([&] { return board.hero().isIn(Hero::IS_NOT_PUSHING_STATE); }, 60));
    EXPECT_EQ(board.timesHeard("block_push"), 1);
    EXPECT_EQ(board.blockAt(5, 5)->zOffset, 0);

    std::vector<double> heights;
    for (int frame = 0; frame < 8; ++frame, board.wait(1)) heights.push_back(board.blockAt(6, 5)->zOffset);
    // The fall gains 0.25 in speed per frame: -4 plus 0.25 is -3.75, plus 0.5 is -3.25, and so on.
    // Once past 0, at 1.25, the next frame sets it to 0.
    EXPECT_EQ(heights, (std::vector{-4.0, -3.75, -3.25, -2.5, -1.5, -0.25, 1.25, 0.0}));
    EXPECT_TRUE(board.hero().isIn(Hero::IS_NOT_PUSHING_STATE));
}

TEST(Push, ASpikeBlockHurtsItsPusherAtTheEndOfTheHold) {
    Board board{"@x....."};
    startPush(board, Entity::RIGHT);
    // Frame 17 is the first on which the spikes hurt, so the state is checked one frame before and
    // on it.
    board.wait(16);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_PUSHING_STATE));
    board.wait(1);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_HURT_STATE));
    EXPECT_EQ(board.row(), "@x.....");
}

/// The frames, counted from the start of a push, at which its milestones fall.
struct Timeline {
    // Zero means not reached yet, which works because frames are counted from 1.
    int firstMove = 0;
    int step = 0;
    int rest = 0;

    bool operator==(const Timeline&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the three numbers when a
// comparison fails.
void PrintTo(const Timeline& timeline, std::ostream* out) {
    *out << timeline.firstMove << ", " << timeline.step << ", " << timeline.rest;
}

/// Pushes the block on a tile and lets go after `liftAfter` frames.
Timeline timePush(int column, int row, int direction, int liftAfter) {
    const Entity::Step step = Entity::stepOf(direction);
    // The hero starts one tile behind the block, and a rock two tiles beyond it leaves room for
    // exactly one step.
    Board board{{"c"},
                {.markers = {markerAt("HeroScript", column - step.x, row - step.y),
                             markerAt("RockBlockScript1", column + 2 * step.x, row + 2 * step.y)},
                 .column = column,
                 .row = row}};
    const Block& block = *board.blockAt(column, row);
    startPush(board, direction);

    Timeline timeline;
    for (int frame = 1; frame < 100 && timeline.rest == 0; ++frame) {
        board.wait(1);
        const bool hasMoved = block.xPos != block.originalXPos || block.yPos != block.originalYPos;
        if (timeline.firstMove == 0 && hasMoved) timeline.firstMove = frame;
        if (timeline.step == 0 && board.steps() > 0) timeline.step = frame;
        if (block.isIdle()) timeline.rest = frame;
        // Lifted after this frame was measured, so the release can only show from the next one.
        if (frame == liftAfter) board.up();
    }
    // Compares addresses: the same block must be on the next tile after a step, or back on its own
    // after none.
    EXPECT_EQ(board.blockAt(column + board.steps() * step.x, row + board.steps() * step.y), &block);
    expectAllAtRest(board);
    return timeline;
}

TEST(Push, TakesTheSameFramesEverywhereOnTheBoard) {
    constexpr int kNinePixelsIn = 28;
    constexpr Timeline kOneTile{.firstMove = 19, .step = 32, .rest = 46};
    // Let go too early, the block counts no step and is back at rest one frame later: lifted at
    // 27, it rests at 28.
    const auto takenBackAt = [](int frame) { return Timeline{.firstMove = 19, .rest = frame + 1}; };

    for (const int direction : {Entity::DOWN, Entity::LEFT, Entity::UP, Entity::RIGHT}) {
        const Entity::Step step = Entity::stepOf(direction);
        // Rounding depends on the coordinate along the push, so a diagonal meets every case.
        for (int row = LevelData::TOP_LIMIT; row <= LevelData::BOTTOM_LIMIT; ++row) {
            const int column = LevelData::SX_LIMIT + row % 7;
            if (!LevelData::isOnBoard(column + step.x, row + step.y)) continue;
            SCOPED_TRACE(testing::Message() << "direction " << direction << " from " << column << ", " << row);

            // Rightward and downward pushes commit one frame sooner: released at 27 they snap
            // back, at 28 they finish. For left and up the frames are 28 and 29.
            const int lastToSnapBack = step.x + step.y > 0 ? kNinePixelsIn - 1 : kNinePixelsIn;
            EXPECT_EQ(timePush(column, row, direction, lastToSnapBack), takenBackAt(lastToSnapBack));
            EXPECT_EQ(timePush(column, row, direction, lastToSnapBack + 1), kOneTile);
            // The push is over at frame 46, so the finger is never lifted.
            EXPECT_EQ(timePush(column, row, direction, 99), kOneTile);
        }
    }
}

TEST(Push, ABlockJustAheadOfAFinishedPushStaysAtRest) {
    for (const auto& [picture, move, after] : {std::tuple{"@c.c...", "r", ".@cc..."}, {"...c.c@", "l", "...cc@."}}) {
        Board board{picture};
        ASSERT_TRUE(board.play(move));
        EXPECT_EQ(board.row(), after);
        expectAllAtRest(board);
    }

    // Let go during the hold, with a block having appeared ahead since the last look.
    Board board{"@c....."};
    startPush(board, Entity::RIGHT);
    board.wait(5);
    // The push is 5 frames old and the crate has yet to move, which starts at frame 19.
    board.level().blocksManager->createDestructibleBlockAt(6 * 24, 5 * 24);
    letGo(board);
    EXPECT_EQ(board.blockAt(6, 5)->stateMachine.lastState, State{});
    expectAllAtRest(board);
}

TEST(Push, AKnockedOutBlockLeavesTheChainAndItsTile) {
    Board board{"@cc...."};
    startPush(board, Entity::RIGHT);
    // The crate ahead is destroyed on the last frame before movement starts. Twelve more frames
    // reach 30, past the point where a release still snaps back, so the other crate finishes its
    // step alone.
    board.wait(18);
    board.blockAt(6, 5)->destroyImpactCollision();
    board.wait(12);
    letGo(board);
    board.wait(40);
    EXPECT_EQ(board.row(), ".@c....");
    expectAllAtRest(board);

    ASSERT_TRUE(board.play("rrrr"));
    EXPECT_EQ(board.row(), ".....@c");
}

TEST(Push, CarriesAnEnemyItRunsOverAndOutlivesIt) {
    Board board{{"@c....."}, {.markers = {characterAt("DarumaDollScript1", 2, 15)}}};
    startPush(board, Entity::RIGHT);
    Enemy& enemy = board.enemy();
    // Half a tile into the block at column 5. The enemy must ride along for one tile and end 12
    // pixels into column 6.
    enemy.xPos = 5.5 * 24;
    enemy.yPos = 5 * 24;
    enemy.blockToEnemyCollision(*board.blockAt(5, 5));
    board.wait(30);
    letGo(board);
    board.wait(60);
    EXPECT_TRUE(enemy.isIn(Enemy::IS_SQUISHED_STATE));
    EXPECT_EQ(enemy.xPos, 6 * 24 + 12);
    EXPECT_EQ(enemy.yPos, 5 * 24 + 1);

    enemy.dead = true;
    EXPECT_TRUE(board.play("rr"));
}

TEST(Push, CollectsACoinInItsWay) {
    Board board{"@c....."};
    board.level().itemsManager->createCoinAt(7 * 24, 5 * 24);
    board.wait(90);
    ASSERT_TRUE(board.play("rr"));
    EXPECT_EQ(board.timesHeard("coin"), 1);
}

}  // namespace
