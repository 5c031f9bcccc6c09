/*
 * Pushes blocks by holding a direction on small boards and checks when a push starts, how fast it
 * moves, and whether it completes a tile or falls back when the finger lifts. pushFor() brings the
 * hero to an exact number of steps into the push, and reaches() waits for the state that follows.
 * The remaining tests cover blocks that will not move, a body in the way and hits during a push.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "platform/physics/Body.h"
#include "support/Board.h"

namespace {

bool reaches(Board& board, State state) {
    // The limit of 100 frames makes a state that never comes a failed check.
    return board.waitUntil([&] { return board.hero().isIn(state); }, 100);
}

/// Pushes until the hero has been read back `steps` times 0.9 pixels along the lane, with the finger still down.
void pushFor(Board& board, int direction, int steps) {
    board.hold(direction);
    ASSERT_TRUE(reaches(board, Hero::IS_PUSHING_STATE));
    // For the first 18 frames after the state is entered the hero has not moved yet; each later
    // frame adds 0.9 pixels, so 10 steps are 9 pixels.
    board.wait(18 + steps);
}

TEST(HeroPush, HoldsForSixteenFramesAfterTheHopThenMovesAtPushSpeed) {
    Board board{"@c...."};
    pushFor(board, Entity::RIGHT, 0);
    EXPECT_EQ(board.hero().xPos, 96);
    board.wait(1);
    EXPECT_EQ(board.hero().xPos, 96.9);
    // The block moves in the same frame by the same amount, staying exactly one tile ahead of the
    // hero.
    EXPECT_EQ(board.blockAt(5, 5)->xPos, 120.9);
}

TEST(HeroPush, StartsOnlyWhenTheBlockIsMetSquarely) {
    // Both conditions must hold: the stick may be 18 degrees off the lane but not 20, and the hero
    // less than 8 pixels to either side of it.
    const struct {
        double degreesOff;
        double pixelsAcross;
        bool starts;
    } cases[] = {{18, 0, true}, {20, 0, false}, {0, 7.9, true}, {0, 8, false}, {0, -8, false}};
    for (const auto& [degreesOff, pixelsAcross, starts] : cases) {
        Board board{"....", "@c.."};
        Hero& hero = board.hero();
        // The lane is the board's second row, whose top is at 144.
        hero.placeAt(96, 144 + pixelsAcross);
        hero.changeDirection(Entity::RIGHT);
        hero.moveInput(std::cos(degreesOff * kPi / 180), std::sin(degreesOff * kPi / 180));
        board.wait(1);
        EXPECT_EQ(hero.isIn(Hero::IS_PUSHING_STATE), starts) << degreesOff << " degrees, " << pixelsAcross << " px";
    }
}

TEST(HeroPush, CompletesTheTileFromNinePixelsOnWhereverItStands) {
    // Ten steps are exactly nine pixels: enough going right or down, one step short going left or up.
    const std::tuple<int, int> cases[] = {
        {Entity::RIGHT, 10}, {Entity::DOWN, 10}, {Entity::LEFT, 11}, {Entity::UP, 11}};
    for (const auto& [direction, enough] : cases) {
        const Entity::Step way = Entity::stepOf(direction);
        for (int column = 6; column <= 8; ++column) {
            // Tries both sides of the threshold. To the right, 9 steps are 8.1 pixels and the hero
            // goes back; 10 steps are 9 pixels and he completes the tile.
            for (const int steps : {enough - 1, enough}) {
                const int row = column + 2;
                // The block is placed in the tile directly ahead of the hero, whichever way he is
                // going to push.
                Board board({"@"}, {.markers = {markerAt("TestBlockScript5", column + way.x, row + way.y)},
                                    .column = column,
                                    .row = row});
                pushFor(board, direction, steps);
                board.up();
                ASSERT_TRUE(reaches(board, Hero::IS_STANDING_STATE));

                SCOPED_TRACE(testing::Message() << "direction " << direction << " column " << column << " " << steps);
                // A push given up too early must leave the hero exactly on his old tile and must
                // not count as a step.
                const int tiles = steps == enough ? 1 : 0;
                EXPECT_EQ(board.hero().xPos, (column + way.x * tiles) * 24);
                EXPECT_EQ(board.hero().yPos, (row + way.y * tiles) * 24);
                EXPECT_EQ(board.steps(), tiles);
            }
        }
    }
}

TEST(HeroPush, LeansOnAHeavierBlockUntilTheStickTurnsAway) {
    Board board{"@12."};
    Hero& hero = board.hero();
    board.hold(Entity::RIGHT);
    board.wait(40);
    EXPECT_TRUE(hero.isIn(Hero::IS_NOT_PUSHING_STATE));

    board.move(90, 200);
    board.wait(1);
    EXPECT_TRUE(hero.isIn(Hero::IS_WALKING_STATE));
    EXPECT_EQ(hero.DIRECTION, Entity::RIGHT);
}

TEST(HeroPush, LeansOnAHeavierBlockFromTheMiddleOfItsTile) {
    // Met at once, or after pushing the crate a tile up to it: either way the hero stands on a whole tile.
    for (const auto& [row, column] : {std::pair{"@c2.", 4}, std::pair{"@c.2", 5}}) {
        Board board{row};
        Hero& hero = board.hero();
        board.hold(Entity::RIGHT);
        ASSERT_TRUE(reaches(board, Hero::IS_NOT_PUSHING_STATE)) << row;
        board.wait(10);
        // In the second row the crate moves from column 5 to 6 and then meets the block in column
        // 7, so the hero ends in column 5, at 120.
        EXPECT_EQ(hero.xPos, column * 24) << row;
        board.up();
        board.wait(10);
        EXPECT_TRUE(hero.isIn(Hero::IS_STANDING_STATE)) << row;
        EXPECT_EQ(hero.xPos, column * 24) << row;
        EXPECT_EQ(hero.yPos, 120) << row;
    }
}

TEST(HeroPush, ABodyInTheLaneCannotHoldThePushEndForEver) {
    // A body stops the hero 14 pixels into the tile: far enough for it to try to complete the tile.
    Board board{"@c...."};
    const platform::Body obstacle(*Utils::m_world, {.shape = platform::BodyShape::circle(12), .position = {144, 132}});
    // Thirty steps would be 27 pixels, more than a whole tile, so it is the body that holds the
    // hero back.
    pushFor(board, Entity::RIGHT, 30);
    board.up();
    // The attempt to finish is given up after a fixed time: 23 frames after the finger lifts it
    // still goes on, and the next frame sets the hero free. The block has reached its own tile
    // regardless.
    board.wait(23);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_PUSHING_END_STATE));
    board.wait(1);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_STANDING_STATE));
    EXPECT_EQ(board.blockAt(6, 5)->xPos, 144);
}

TEST(HeroPush, AHitWhileFinishingOrLeaningCostsNothingAndPlayGoesOn) {
    for (const auto& [row, state] :
         {std::pair{"@1...", Hero::IS_PUSHING_END_STATE}, std::pair{"@12..", Hero::IS_NOT_PUSHING_STATE}}) {
        Board board{row};
        board.hold(Entity::RIGHT);
        board.wait(32);
        // Only the first case lifts the finger, since that is what starts the finishing move.
        // Leaning lasts while the direction is held.
        if (state == Hero::IS_PUSHING_END_STATE) board.up();
        ASSERT_TRUE(board.hero().isIn(state));

        board.hero().hurt(0, 0);
        EXPECT_EQ(board.timesHeard("hero_hurt"), 1);
        // Long enough for the freeze of a hit to pass before the hero is asked to walk again.
        board.wait(60);
        board.hold(Entity::DOWN);
        board.wait(10);
        // He started at 120, so getting past 125 shows that he obeys input again after the hit.
        EXPECT_GT(board.hero().yPos, 125) << row;
    }
}

}  // namespace
