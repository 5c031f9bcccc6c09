/*
 * Checks how a level's size in pixels becomes a grid of 24-pixel tiles with walls around it. The
 * first tests call LevelData directly, for the kind of room and for stamping values on areas of
 * the grid. The others let a hero walk a whole board, to show that the same walls hold him and
 * where they are open.
 */
#include "levels/LevelData.h"

#include <gtest/gtest.h>

#include "Utils.h"
#include "levels/LevelBox2DPhysics.h"
#include "support/Board.h"

namespace {

using Room = BoardSetup::Room;

TEST(LevelData, TheSizeChoosesTheRoom) {
    struct Case {
        int width, height, columns;
        bool big, wide;
        std::size_t wallPieces;
    };
    // Columns are rounded up: 396 / 24 is 16.5 and gives 17. A room is big from 401 wide or 601
    // high, and the last case, which is past both limits, does not count as wide.
    for (const Case& test : {Case{396, 456, 17, false, false, 16}, Case{400, 600, 17, false, false, 16},
                             Case{401, 600, 17, true, true, 22}, Case{504, 601, 21, true, false, 22}}) {
        // Built before init(), whose wall pieces are then counted in Utils::m_world. Each case has
        // its own, so the counts do not add up.
        const LevelBox2DPhysics physics;
        LevelData data;
        data.END_X = test.width;
        data.END_Y = test.height;
        data.init();
        EXPECT_EQ(data.T_WIDTH, test.columns);
        EXPECT_EQ(data.IS_BIG_LEVEL, test.big);
        EXPECT_EQ(data.IS_HOR_BIG, test.wide);
        EXPECT_EQ(Utils::m_world->outlines().size(), test.wallPieces);
    }
}

TEST(LevelData, AnAreaStampsItsNearestTilesInsideTheGrid) {
    Board board{"@"};
    LevelData& data = *board.level().levelData;
    // 36 / 24 is 1.5 and rounds up to tile 2, and the width of 36 rounds to two tiles, so columns
    // 2 and 3 are stamped.
    data.setTileValueToArea({36, 36, 36, 24}, 1);
    // 318 / 24 is 13.25, so this area starts at column 13. What lies past column 14 is dropped,
    // and reading there gives -1.
    data.setSpecialTileValueToArea({318, -48, 240, 48}, 6);
    const auto rowOf = [&data](auto read, int row, int firstColumn) {
        std::vector<int> values;
        for (int column = firstColumn; column < firstColumn + 4; ++column) values.push_back((data.*read)(column, row));
        return values;
    };
    EXPECT_EQ(rowOf(&LevelData::getTileValueAt, 2, 1), (std::vector{0, 1, 1, 0}));
    EXPECT_EQ(rowOf(&LevelData::getSpecialTileValueAt, 0, 12), (std::vector{0, 6, 6, -1}));
    EXPECT_EQ(rowOf(&LevelData::getSpecialTileValueAt, 1, -1), (std::vector{-1, 0, 0, 0}));
}

TEST(LevelData, TheRoomsWallsStopTheHero) {
    struct Case {
        Room room;
        int lastColumn, lastRow;
    };
    for (const Case& test : {Case{Room::kNormal, 12, 15}, Case{Room::kWide, 18, 15}, Case{Room::kTall, 12, 23}}) {
        Board board({"@"}, {.room = test.room});
        // 30 steps are more than any of these rooms has, so the walk must end at a wall and play
        // answers false.
        for (const char move : {'r', 'd'}) EXPECT_FALSE(board.play(std::string(30, move)));
        EXPECT_EQ(board.hero().getTileMidX(), test.lastColumn);
        EXPECT_EQ(board.hero().getTileMidY(), test.lastRow);
        for (const char move : {'l', 'u'}) EXPECT_FALSE(board.play(std::string(30, move)));
        EXPECT_EQ(board.hero().getTileMidX(), 2);
        EXPECT_EQ(board.hero().getTileMidY(), 3);
    }
}

TEST(LevelData, OnlyBigRoomsHaveOpenings) {
    for (const Room room : {Room::kNormal, Room::kWide, Room::kTall}) {
        // Row 3 is the highest that the walls allow, so two steps up succeed only through an
        // opening.
        Board board({"@"}, {.column = 7, .row = 3, .room = room});
        EXPECT_EQ(board.play("uu"), room != Room::kNormal);
    }
}

}  // namespace
