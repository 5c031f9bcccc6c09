#include <gtest/gtest.h>

#include "entities/enemies/Arena.h"
#include "entities/enemies/WallFollowerEnemy.h"
#include "levels/LevelData.h"
#include "sprites/GameSprite.h"

namespace {

constexpr State kTurning = WalkerEnemy::IS_TURNING_STATE;

void openInnerArea(Arena& arena) {
    arena.level().levelData->INNER_AREA = arena.level().levelData->OUTER_AREA;
}

TEST(Mud, TakesOpeningsToEitherSideInTurnTwoTilesApart) {
    Arena arena{{characterAt("MudEnemyScript1", 1, 4, RIGHT)}};
    openInnerArea(arena);
    EXPECT_EQ(arena.framesTo(kTurning), 93);
    EXPECT_EQ(arena.position(), cornerOf(3, 4));
    EXPECT_EQ(arena.enemy().DIRECTION, UP);
    EXPECT_EQ(arena.framesTo(kTurning), 94);
    EXPECT_EQ(arena.position(), cornerOf(3, 2));
    EXPECT_EQ(arena.enemy().DIRECTION, RIGHT);
}

TEST(Mud, TriesTheOtherSideAfterThreeTilesWithoutAnOpening) {
    Arena arena{{characterAt("MudEnemyScript1", 3, 2, RIGHT)}};
    openInnerArea(arena);  // The row above lies outside it.
    arena.framesTo(kTurning);
    EXPECT_EQ(arena.position(), cornerOf(6, 2));
    EXPECT_EQ(arena.enemy().DIRECTION, DOWN);
}

TEST(Mud, DucksUnderABlockPushedAlongItsRow) {
    Arena arena{{characterAt("MudEnemyScript1", 13, 9, LEFT), markerAt("ArcadeBlockScript1", 5, 9)}, {4, 9}};
    arena.wait(1);
    arena.hold(RIGHT);
    ASSERT_GT(arena.framesTo(WallFollowerEnemy::IS_HIDING_STATE), 0);
    arena.up();
    arena.wait(30);
    EXPECT_EQ(arena.enemy().sprite->name, "bottom");

    arena.hero().placeAt(arena.position().x, arena.position().y);
    EXPECT_FALSE(arena.enemy().enemyToHeroCollisionDetection(arena.hero()));
    arena.moveHeroTo({4, 9});
    EXPECT_EQ(arena.framesTo(WallFollowerEnemy::IS_UNHIDING_STATE), 151);
    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), 24);
}

TEST(Mud, DucksOnlyUnderABlockThatMovesAgainstItsWay) {
    struct Case {
        int column;
        int facing;
        bool ducks;
    };
    // The hero pushes a block right along row 9, from column 5.
    for (const Case& test : {Case{13, LEFT, true}, Case{1, LEFT, true}, Case{13, RIGHT, false}}) {
        Arena arena{{characterAt("MudEnemyScript1", test.column, 9, test.facing), markerAt("ArcadeBlockScript1", 5, 9)},
                    {4, 9}};
        arena.wait(1);
        arena.hold(RIGHT);
        arena.wait(20);
        EXPECT_EQ(arena.enemy().isIn(WallFollowerEnemy::IS_HIDING_STATE), test.ducks)
            << test.column << ' ' << test.facing;
    }
}

TEST(Rock, TakesElevenPixelStepsTwiceInEachCycle) {
    Arena arena{{characterAt("RockEnemyScript1", 2, 3, RIGHT)}};
    arena.wait(11);
    EXPECT_EQ(arena.position().x, 59);
    EXPECT_EQ(arena.framesToMove(), 35);
    arena.wait(44);
    EXPECT_EQ(arena.position().x, 70);
}

TEST(Rock, IsASolidTileWhileItHides) {
    Arena arena{{characterAt("RockEnemyScript1", 3, 3, RIGHT)}};
    arena.wait(1);
    arena.enemy().stateMachine.performAction(WallFollowerEnemy::HIDE_ACTION);
    EXPECT_EQ(arena.framesToMove(), 6);
    EXPECT_EQ(arena.position().x, 73);
    EXPECT_EQ(arena.framesToMove(), 3);
    EXPECT_EQ(arena.position().x, 71);
    EXPECT_EQ(arena.enemy().probeTileValue(0, 0), LevelData::TILE_SOLID);

    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), 181 + 24 - 9);
    EXPECT_EQ(arena.position(), cornerOf(3, 3));
    EXPECT_EQ(arena.enemy().probeTileValue(0, 0), LevelData::TILE_FREE);
}

}  // namespace
