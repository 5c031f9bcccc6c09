/*
 * Checks when plates open and close a door, with the hero or a block on them. Plates and doors
 * come from the board's picture or from markers, and the door's state, its sound or the row's text
 * shows the result.
 */
#include <gtest/gtest.h>

#include "levels/blocks/LockBlock.h"
#include "support/Board.h"

namespace {

bool isClosed(const Block& door) {
    return door.stateMachine.is(LockBlock::IS_CLOSED_STATE);
}

TEST(KeyPlate, TellsTheDoorAFrameAfterTheHerosCentreArrives) {
    Board board{"@k...D"};
    const Block& door = *board.blockAt(9, 5);
    board.hold(Entity::RIGHT);
    ASSERT_TRUE(board.waitUntil([&] { return board.hero().getTileMidX() == 5; }));
    board.wait(1);
    EXPECT_TRUE(isClosed(door));
    board.wait(1);
    EXPECT_FALSE(isClosed(door));
}

TEST(KeyPlate, DoorIsOpenOnlyWhileEveryPlateIsPressed) {
    Board board{"@ck..D",  //
                ".k...."};
    const Block& door = *board.blockAt(9, 5);
    // The crate now rests on the plate at column 6. The hero then presses the one at column 5, row
    // 6, and leaves it again with the last move.
    board.play("r..");
    EXPECT_TRUE(isClosed(door));
    board.play("d..");
    EXPECT_TRUE(door.stateMachine.is(LockBlock::IS_OPEN_STATE));
    board.play("l");
    EXPECT_TRUE(isClosed(door));
}

TEST(KeyPlate, BlockThatStartsOnItOpensTheDoorInTheFirstFrame) {
    // A crate counts as a weight on the plate, while the block drawn as # does not.
    for (const auto& [picture, opens] : {std::pair{"@c...D", true}, std::pair{"@#...D", false}}) {
        Board board({picture}, {.markers = {markerAt("KeyCollisionScript1", 5, 5)}, .skipIntro = false});
        board.wait(1);
        EXPECT_EQ(board.timesHeard("door_open") == 1, opens) << picture;
    }
}

TEST(KeyPlate, ServesTheLastDoorOrNone) {
    {
        Board board{"@k.D.D"};
        board.play("r...");
        // The door on column 9 has opened, while the earlier one on column 7 stays shut.
        EXPECT_EQ(board.row(), ".@.D..");
    }
    Board board{"@k."};
    board.play("r.r");
    EXPECT_EQ(board.row(), ".k@");
}

}  // namespace
