/*
 * Plays random boards from fixed seeds. walledBoard and scatter build a picture, and boardOf turns
 * it into a Board. One test keeps its own model in rows beside the game and compares the two after
 * a long walk; the other drags at random and lets expectATidyBoard check the blocks against the
 * level's tile map. Since std::mt19937 yields the same sequence for a given seed, a failing round
 * draws the same numbers when repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "support/Board.h"

namespace {

using Rows = std::vector<std::string>;

constexpr int kRounds = 3;
constexpr int kColumns = 7;
constexpr int kRows = 9;

/// The board with a rim of rocks round it, and the hero in its middle.
Rows walledBoard() {
    Rows rows(kRows, "#" + std::string(kColumns, '.') + "#");
    rows.insert(rows.begin(), std::string(kColumns + 2, '#'));
    rows.push_back(rows.front());
    rows[5][4] = '@';
    return rows;
}

/// Puts each piece on a random tile, if that is free, along with its second half.
void scatter(Rows& rows, std::string_view pieces, std::mt19937& random) {
    for (const char piece : pieces) {
        const auto x = 1 + random() % kColumns;
        const auto y = 1 + random() % kRows;
        // A V has its other half above and an H to its right; for other pieces this is the tile
        // itself.
        char& otherHalf = rows[y - (piece == 'V')][x + (piece == 'H')];
        if (rows[y][x] != '.' || otherHalf != '.') continue;
        // Written first, because for a single piece it is the same tile and the next line must
        // overwrite the h.
        otherHalf = piece == 'V' ? 'u' : 'h';
        rows[y][x] = piece;
    }
}

Board boardOf(const Rows& rows) {
    // One tile up and left of 4, 5, so that the rim falls just outside the board.
    return {{rows.begin(), rows.end()}, {.column = 3, .row = 4}};
}

TEST(RandomPlay, LongWalksThroughAMazeMoveOneCrateOneTileForOneStep) {
    for (int seed = 0; seed < kRounds; ++seed) {
        std::mt19937 random(seed);
        Rows rows = walledBoard();
        scatter(rows, "##############cccccccc", random);
        Board board = boardOf(rows);

        std::string moves;
        int steps = 0;
        for (int tries = 0, x = 4, y = 5; tries < 600; ++tries) {
            // Relies on the four directions being consecutive from DOWN, as does the lookup in
            // "dlur" below.
            const int direction = Entity::DOWN + static_cast<int>(random() % 4);
            const auto [dx, dy] = Entity::stepOf(direction);
            char& next = rows[y + dy][x + dx];
            // Looking two tiles ahead stays in bounds, since a crate lies within the rim. The swap
            // leaves next empty, so the hero can follow.
            if (next == 'c' && rows[y + 2 * dy][x + 2 * dx] == '.') {
                std::swap(next, rows[y + 2 * dy][x + 2 * dx]);
                ++steps;
            }
            if (next != '.') continue;
            std::swap(next, rows[y][x]);
            x += dx;
            y += dy;
            moves += "dlur"[direction - Entity::DOWN];
        }

        SCOPED_TRACE(seed);
        EXPECT_TRUE(board.play(moves));
        EXPECT_EQ(board.rows(), rows);
        EXPECT_EQ(board.steps(), steps);
    }
}

void expectATidyBoard(Board& board) {
    std::set<std::pair<int, int>> taken;
    for (const auto& block : board.level().blocksManager->blocks) {
        if (!block) continue;
        ASSERT_FALSE(block->isMoving());
        ASSERT_TRUE(std::fmod(block->xPos, 24) == 0 && std::fmod(block->yPos, 24) == 0);
        ASSERT_TRUE(taken.emplace(block->getTileMidX(), block->getTileMidY()).second) << "two blocks on one tile";
        ASSERT_EQ(block->IS_LARGER_BLOCK, block->getOtherBlock() != nullptr);
    }
    for (int row = LevelData::TOP_LIMIT; row <= LevelData::BOTTOM_LIMIT; ++row) {
        for (int column = LevelData::SX_LIMIT; column <= LevelData::DX_LIMIT; ++column) {
            // The count is 0 or 1, so both a stale mark and a missing one are caught.
            ASSERT_EQ(board.level().levelData->getTileValueAt(column, row), taken.count({column, row}));
        }
    }
}

TEST(RandomPlay, ARestlessFingerLeavesEveryBlockOnATileOfItsOwn) {
    for (int seed = 0; seed < kRounds; ++seed) {
        std::mt19937 random(seed);
        Rows rows = walledBoard();
        scatter(rows, "HHVVVcc1223-|**v#__~TT", random);
        Board board = boardOf(rows);

        for (int drag = 0; drag < 200; ++drag) {
            board.hold(Entity::DOWN + static_cast<int>(random() % 4));
            board.wait(1 + static_cast<int>(random() % 90));
            // Half the time the finger stays down into the next drag, which may turn it mid-push;
            // the board is checked only after a release and 30 frames to settle.
            if (random() % 2 == 0) continue;
            board.up();
            board.wait(30);
            // An ASSERT inside the helper leaves only the helper; this wrapper ends the test as
            // well.
            ASSERT_NO_FATAL_FAILURE(expectATidyBoard(board)) << "seed " << seed << ", drag " << drag;
        }
    }
}

}  // namespace
