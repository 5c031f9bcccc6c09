/*
 * Runs the hero on small boards and compares its position, facing, speed and sprite with fixed
 * values. A test holds a key, plays moves or calls the hero directly, lets a counted number of
 * frames pass where needed, then reads the hero. Positions are in pixels, 24 to a tile, and the
 * hero starts at x 96, column 4. The frame counts are exact, so an added wait shifts the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/items/PowerUpItems.h"
#include "platform/display/Image.h"
#include "sprites/GameSprite.h"
#include "support/Board.h"

namespace {

/// How far the hero moves to the right in one frame, once it has turned and set off.
double paceToTheRight(Board& board) {
    // Four frames cover the turn and the start, so the difference is one frame of travel. The key
    // is still held on return, and the ice test relies on that to go on gathering speed.
    board.hold(Entity::RIGHT);
    board.wait(4);
    const double before = board.hero().xPos;
    board.wait(1);
    return board.hero().xPos - before;
}

TEST(HeroWalk, ATurnCostsAFrameAndLettingGoStopsAtOnce) {
    Board board{"@......"};
    Hero& hero = board.hero();
    board.hold(Entity::RIGHT);
    std::vector<double> path;
    for (int frame = 0; frame < 4; ++frame) {
        board.wait(1);
        path.push_back(hero.xPos);
    }
    // Two frames end at 96 before the first step of 1.35 shows.
    EXPECT_EQ(path, (std::vector{96.0, 96.0, 97.35, 98.7}));
    EXPECT_EQ(hero.DIRECTION, Entity::RIGHT);

    board.up();
    board.wait(10);
    EXPECT_TRUE(hero.isIn(Hero::IS_STANDING_STATE));
    // 98.7 + 1.35 = 100.05: one more step lands after the release, and the rest of the ten frames
    // add nothing.
    EXPECT_EQ(hero.xPos, 100.05);
}

TEST(HeroWalk, TheSpeedRatingCountsForTheFirstInputOnly) {
    Board board{"@"};
    board.hero().moveInput(0, 1);
    EXPECT_EQ(board.hero().yVel, 2.5);
    // No frame runs between the two calls, so the change from 2.5 to 3 comes from the calls alone.
    board.hero().moveInput(0, 1);
    EXPECT_EQ(board.hero().yVel, 3);
}

TEST(HeroWalk, FacesTheStrongerPullAndFavoursTheVertical) {
    Board board{"@"};
    // One hero takes the cases in turn, and from the second on the expected facing differs from
    // the one before, so a pull that is ignored shows up. The last is a tie at 0.36, which goes to
    // the vertical axis; negative y is up.
    const std::tuple<double, double, int> pulls[] = {
        {0.6, 0.2, Entity::RIGHT}, {0.2, 0.46, Entity::DOWN}, {-0.5, 0, Entity::LEFT}, {0.36, -0.36, Entity::UP}};
    for (const auto& [x, y, facing] : pulls) {
        board.hero().moveInput(x, y);
        EXPECT_EQ(board.hero().DIRECTION, facing) << x << ", " << y;
    }
}

TEST(HeroWalk, PaceDependsOnTheGroundAndThePowerUpHeld) {
    const struct {
        const char* floor;
        int held;
        double pace;
    } cases[] = {
        {"WaterCollisionArea", 0, 1.35 * 0.75},
        {"WaterCollisionArea", PowerUpItems::ITEM_LUCK_STATS_3, 1.35 * 1.5 * 0.75},
        {"WaterCollisionArea", PowerUpItems::ITEM_LUCK_STATS_4, 1.35},
        {"IceCollisionArea", PowerUpItems::ITEM_LUCK_STATS_5, 1.35},
    };
    for (const auto& [floor, held, pace] : cases) {
        Board board({"@"}, {.markers = {areaAt(floor, 4, 5, 7, 1)}});
        Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX) = held;
        // The expected paces are 1.0125, 1.51875 and 1.35, so the tolerance is far too small to
        // mistake one for another.
        EXPECT_NEAR(paceToTheRight(board), pace, 0.011) << floor << " holding " << held;
    }
}

TEST(HeroWalk, WadingSplashesOnceAndHidesTheShadow) {
    Board board{"@~~."};
    Hero& hero = board.hero();
    board.play("rr");
    // Two water tiles have been entered by now, yet the splash is heard once.
    EXPECT_EQ(board.timesHeard("water"), 1);
    EXPECT_EQ(hero.currentSlot(), Hero::kWaterSlot);
    EXPECT_FALSE(hero.shadow->visible);
    board.play("r");
    EXPECT_EQ(hero.currentSlot(), Hero::kStandSlot);
    EXPECT_TRUE(hero.shadow->visible);
}

TEST(HeroWalk, GathersSpeedOnIceAndSlidesOnWhenLetGo) {
    Board board({"@"}, {.markers = {areaAt("IceCollisionArea", 4, 5, 7, 1)}});
    Hero& hero = board.hero();
    EXPECT_LT(paceToTheRight(board), 0.2);
    board.wait(30);
    board.up();
    const double speed = hero.xVel;
    const double letGoAt = hero.xPos;
    board.wait(1);
    // The speed was read before this frame, so a frame on ice without input keeps 98 percent of
    // it.
    EXPECT_DOUBLE_EQ(hero.xVel, speed * 0.98);
    board.wait(30);
    EXPECT_TRUE(hero.isIn(Hero::IS_STANDING_STATE));
    EXPECT_GT(hero.xPos, letGoAt + 15);
}

TEST(HeroWalk, TheArrowFadesInOverEightFramesAheadOfTheDrag) {
    Board board{"@......"};
    const auto& arrow = Utils::topWorld->getChildAt(0);
    board.wait(8);
    EXPECT_FALSE(arrow.visible);

    board.hold(Entity::RIGHT);
    board.wait(6);
    // Full after eight frames means an eighth per frame: 6 / 8 = 0.75.
    EXPECT_EQ(arrow.alpha(), 0.75);
    board.wait(2);
    EXPECT_EQ(arrow.alpha(), 1);
    // 12 is half a tile, to reach the hero's middle, and 24 puts the arrow a whole tile ahead.
    EXPECT_NEAR(arrow.x, board.hero().sprite->x + 12 + 24, 1);
    EXPECT_NEAR(arrow.y, board.hero().sprite->y + 12 - 6, 1);
    EXPECT_DOUBLE_EQ(arrow.rotation, kPi / 2);
}

TEST(HeroWalk, ReadsEveryTilePositionBackExactly) {
    Board board{"@"};
    for (int tile = 4; tile <= 10; ++tile) {
        board.hero().placeAt(tile * 24, (tile + 3) * 24);
        board.wait(2);
        // Compared exactly, not with a tolerance, so the slightest drift in two idle frames fails.
        EXPECT_EQ(board.hero().xPos, tile * 24);
        EXPECT_EQ(board.hero().yPos, (tile + 3) * 24);
    }
}

}  // namespace
