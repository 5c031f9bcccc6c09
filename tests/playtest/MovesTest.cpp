/*
 * Plays strings of the moves d, l, u and r on real boards and compares where the hero and crates
 * end up with what the puzzle's rules give. One test sets random boards against a small model on
 * paper, which also decides which moves are legal. The others use hand-drawn boards, and the last
 * plays stored solutions in two windows. Most go through Board::play; those that expect an
 * exception call playMoves themselves.
 */
#include "playtest/Moves.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "Utils.h"
#include "playtest/LevelCommands.h"
#include "states/LevelState.h"
#include "support/Board.h"

namespace {

/// The rules of pushing on paper, for a walled-in picture of the board that holds only walls and crates.
struct PaperPuzzle {
    std::vector<std::string> rows;
    int x = 0;
    int y = 0;
    int steps = 0;

    // Pushes a whole run of crates by changing only its ends. For "@cc." and a step to the right,
    // crates becomes 2, the fourth tile turns into a crate and the second into the hero, which
    // gives ".@cc". A wall behind the run leaves everything as it was.
    bool move(Entity::Step step) {
        int crates = 0;
        const auto ahead = [&](int tiles) -> char& { return rows[y + step.y * tiles][x + step.x * tiles]; };
        while (ahead(crates + 1) == 'c') ++crates;
        if (ahead(crates + 1) == '#') return false;
        ahead(0) = '.';
        // With no crate ahead this is the same tile as the next line's, so the hero has to be
        // written second. x and y change only afterwards, because ahead counts from them.
        ahead(crates + 1) = 'c';
        ahead(1) = '@';
        x += step.x;
        y += step.y;
        // Only pushes count, and a push of several crates counts once.
        steps += crates > 0;
        return true;
    }
};

PaperPuzzle randomPuzzle(std::mt19937& random) {
    // The outer ring stays wall, which is what stops the search in move from running off the
    // picture.
    PaperPuzzle puzzle{.rows = std::vector(11, std::string(9, '#')), .x = 4, .y = 5};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 7; ++x) puzzle.rows[y][x] = "##cc......"[random() % 10];
    }
    puzzle.rows[puzzle.y][puzzle.x] = '@';
    return puzzle;
}

void expectAtRestOnATile(Board& board) {
    const platform::Point position{board.hero().xPos, board.hero().yPos};
    // The remainder is the signed distance to the nearest multiple of 24, so 23.8 counts as -0.2
    // and passes.
    EXPECT_NEAR(std::remainder(position.x, 24), 0, 0.5);
    EXPECT_NEAR(std::remainder(position.y, 24), 0, 0.5);
    board.wait(3);
    EXPECT_EQ((platform::Point{board.hero().xPos, board.hero().yPos}), position);
}

TEST(Moves, AgreeWithThePuzzleOnPaperOnEveryFloor) {
    constexpr std::array kFloors{"", "WaterCollisionArea", "IceCollisionArea"};
    for (unsigned seed = 0; seed < 24; ++seed) {
        std::mt19937 random(seed);
        PaperPuzzle paper = randomPuzzle(random);
        BoardSetup setup{.column = 3, .row = 4, .world = 1 + static_cast<int>(seed % 4)};
        setup.prepare = [] { Utils::Slot.levelSeqUnlocked.fill(1); };  // Each world has its own starting speed.
        setup.options = {.width = seed % 2 == 0 ? 180 : 320, .height = 480};
        // The inside of the board covers columns 4 to 10 and rows 5 to 13. Three bands of 3 rows
        // fill its height, and a width of 4 starting at column 4 to 7 stays within the walls.
        for (int row = 5; row <= 13; row += 3) {
            const int first = static_cast<int>(random() % 4);
            setup.markers.push_back(areaAt(kFloors[random() % 3], 4 + first, row, 4, 3));
        }
        Board board({paper.rows.begin(), paper.rows.end()}, setup);

        for (int round = 0; round < 10; ++round) {
            std::string moves;
            for (int tries = 0; tries < 30; ++tries) {
                const auto turn = static_cast<int>(random() % 4);
                // A run ends at the first move the paper refuses, and only accepted moves join the
                // string, so the game must be able to play all of it.
                for (auto run = 1 + random() % 3; run > 0 && paper.move(Entity::stepOf(turn + 1)); --run)
                    moves += "dlur"[turn];
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + ", moves " + moves);
            ASSERT_TRUE(board.play(moves));
            ASSERT_EQ(board.rows(), paper.rows);
            ASSERT_EQ(board.steps(), std::min(paper.steps, 99));
            expectAtRestOnATile(board);
        }
    }
}

TEST(Moves, SayWhichMoveWasBlockedAndCanGoOnFromThere) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"@.#", ".@#"}, {"@c.#", ".@c#"}, {"@1.2", ".@12"}, {"@.|", ".@|"}, {"@_#", ".@#"}};
    for (const auto& [before, after] : cases) {
        Board board{before};
        // The dot counts as move 1, r walks or pushes once, and R is move 3, reported in lower
        // case.
        EXPECT_THAT([&] { playMoves(board, ".rRr"); }, testing::ThrowsMessage<BlockedMove>("move 3 (r) is blocked"))
            << before;
        EXPECT_EQ(board.row(), after);
        EXPECT_TRUE(board.play("ldl"));
        expectAtRestOnATile(board);
    }
}

TEST(Moves, FindTheLaneFromAnywhereOnATile) {
    for (const double offset : {-11, -5, 7, 11}) {
        Board board{"..###", "@.c..", "..###"};
        // Offset 0 would be the exact place of the second tile. At -11 the hero stands at 125.5,
        // 133, still within half a tile (12) of it, but out of line with the gap between the
        // walls.
        board.hero().placeAt(120 - offset / 2, 144 + offset);
        EXPECT_TRUE(board.play("rr"));
        EXPECT_EQ(board.row(1), "...@c");
    }
}

TEST(Moves, GoOnFromTheFarEndOfATeleport) {
    Board board{"@T.....", "..T.c.."};
    // The first r enters the teleport and comes out in the lower row, the second walks, and the
    // third pushes the crate.
    EXPECT_TRUE(board.play("rrr"));
    EXPECT_EQ(board.row(1), "..T.@c.");
    EXPECT_TRUE(board.play("ll"));
    EXPECT_EQ(board.row(0), ".@.....");
}

TEST(Moves, WaitForStarsToVanish) {
    Board board{"@*.*."};
    EXPECT_TRUE(board.play("rrrr"));
    EXPECT_EQ(board.row(), "....@");
}

TEST(Moves, StopAtAWin) {
    Board board{"@Fo."};
    // The first r already wins. The five moves after it are dropped, and play still reports
    // success.
    EXPECT_TRUE(board.play("rrrddd"));
    EXPECT_TRUE(board.won());
    EXPECT_EQ(board.row(), ".@f.");
}

TEST(Moves, RefuseNonsenseAndAPausedLevelWithoutRunningAFrame) {
    Board board{"@"};
    const auto start = board.frame();
    // The two good moves before the x must not be played either, as the frame count at the end
    // shows.
    EXPECT_THROW(playMoves(board, "rrx"), std::runtime_error);
    board.back();
    EXPECT_THROW(playMoves(board, "r"), std::runtime_error);
    board.wait(1);
    EXPECT_THROW(playMoves(board, "r"), std::runtime_error);
    // The one frame is that of wait(1); none of the three refusals added any.
    EXPECT_EQ(board.frame(), start + 1);
}

TEST(Moves, WaitForAPauseThatIsEnding) {
    Board board{"@."};
    board.back();
    board.wait(30);
    // This second press ends the pause. Unlike in the test above, play has to wait for the level
    // here instead of throwing.
    board.back();
    EXPECT_TRUE(board.play("r"));
    EXPECT_EQ(board.row(), ".@");
}

}  // namespace

TEST(Moves, PlayAStoredSolutionInAWindowWiderThanAPhoneAsUpright) {
    for (const auto& [world, number] : {std::pair(1, 1), std::pair(1, 12), std::pair(2, 7), std::pair(4, 20)}) {
        SCOPED_TRACE("level " + std::to_string(world) + "-" + std::to_string(number));
        const platform::MapFile map = LevelState::getLevelMap(world - 1, number);
        std::vector<std::tuple<bool, int, std::int64_t>> outcomes;
        for (const auto& [width, height] : {std::pair(180, 320), std::pair(960, 540)}) {
            Session session({.width = width, .height = height});
            enterLevel(session, world, number);
            EXPECT_NO_THROW(playMoves(session, map.properties.at("solution")));
            const Level& level = *currentLevel(session);
            outcomes.emplace_back(level.LEVEL_WON_FLAG, level.LEVEL_STEPS, session.frame());
        }
        EXPECT_TRUE(std::get<0>(outcomes[0]));
        // Equal outcomes include the frame number, so the window may change neither the result nor
        // the time taken. They also carry the win over to the wide window.
        EXPECT_EQ(outcomes[1], outcomes[0]);
    }
}
