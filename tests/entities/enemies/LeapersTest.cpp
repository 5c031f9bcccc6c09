#include <gtest/gtest.h>

#include "entities/enemies/Arena.h"
#include "entities/enemies/KoiCarpEnemy.h"
#include "levels/LevelData.h"
#include "platform/display/Image.h"
#include "sprites/GameSprite.h"

namespace {

constexpr State kJumping = LeaperEnemy::IS_JUMPING_STATE;

TEST(Boar, LeapsOntoTheBoardOverTheHeroAndLandsTwoTilesOn) {
    Arena arena{{characterAt("BoarEnemyScript1", 3, 9, RIGHT)}, {4, 9}};
    EXPECT_EQ(arena.framesTo(kJumping), 1);
    arena.wait(31);
    EXPECT_EQ(arena.enemy().currentClip().frame, 2);
    arena.wait(1);
    EXPECT_EQ(arena.enemy().currentClip().frame, 3);
    EXPECT_NEAR(arena.enemy().zOffset, -24, 0.1);
    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), 31);
    EXPECT_EQ(arena.position(), cornerOf(5, 9));
    EXPECT_FALSE(arena.hero().isIn(Hero::IS_HURT_STATE));
}

TEST(Boar, TurnsWhenThereIsNowhereToLand) {
    for (const char* beyond : {"RockBlockScript1", "SpikesCollisionScripts"}) {
        Arena arena{{characterAt("BoarEnemyScript1", 3, 9, RIGHT), markerAt(beyond, 5, 9), wallAt(3, 10)}};
        arena.wait(1);
        EXPECT_TRUE(arena.enemy().isIn(WalkerEnemy::IS_TURNING_STATE)) << beyond;
        EXPECT_EQ(arena.enemy().DIRECTION, DOWN);  // A wall one tile thick does not close a side.
    }
}

TEST(Boar, CanBeCaughtOnlyNearTheGroundAndThenLiesOnIt) {
    Arena arena{{characterAt("BoarEnemyScript1", 3, 9, RIGHT), markerAt("ArcadeBlockScript1", 9, 12)}};
    Block& block = *arena.blockAt(9, 12);
    arena.wait(1);
    for (int frame = 1; frame <= 48; ++frame) {
        arena.wait(1);
        block.xPos = arena.position().x;
        block.yPos = arena.position().y;
        EXPECT_EQ(arena.enemy().blockToEnemyCollisionDetection(block), frame < 16 || frame > 47) << frame;
    }
    arena.enemy().blockToEnemyCollision(block);
    arena.wait(1);
    EXPECT_EQ(arena.enemy().zOffset, 0);
    EXPECT_NE(arena.enemy().sprite->name, "top");
}

TEST(KoiCarp, FlopsToTheOnlyFreeTileAndSwimsOnceInWater) {
    Arena arena{{characterAt("KoiCarpScript1", 5, 7, UP), wallAt(5, 6), wallAt(4, 7),
                 markerAt("SpikesCollisionScripts", 5, 8), areaAt("WaterCollisionArea", 6, 7, 1, 1)}};
    ASSERT_GT(arena.framesTo(kJumping), 29);
    EXPECT_EQ(arena.position(), cornerOf(5, 7));
    EXPECT_EQ(arena.framesTo(Enemy::IS_STANDING_STATE), 32);
    EXPECT_EQ(arena.position(), cornerOf(6, 7));
    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), 1);
    EXPECT_EQ(arena.timesHeard("splash"), 1);
    EXPECT_FALSE(arena.enemy().shadow->visible);
}

TEST(KoiCarp, NeverLeavesItsPond) {
    Arena arena{{characterAt("KoiCarpScript1", 2, 3, RIGHT), areaAt("WaterCollisionArea", 2, 3, 3, 1)}};
    arena.wait(2);
    EXPECT_EQ(arena.position().x, 48.75);
    EXPECT_FALSE(arena.waitUntil([&] { return !arena.enemy().IS_IN_WATER; }, 400));
}

TEST(KoiCarp, OnlyHopsOutsideTheInnerArea) {
    Arena arena{{characterAt("KoiCarpScript1", 2, 3)}};
    for (int flop = 0; flop < 6; ++flop) {
        const int rest = arena.framesTo(KoiCarpEnemy::IS_HOPPING_STATE);
        EXPECT_TRUE(rest >= 30 && rest <= 59) << rest;
        EXPECT_GE(arena.framesTo(Enemy::IS_STANDING_STATE), 19);
    }
    EXPECT_EQ(arena.position(), cornerOf(2, 3));
}

TEST(KoiCarp, DiesOnASolidTile) {
    Arena arena{{characterAt("KoiCarpScript1", 2, 3), wallAt(2, 3)}};
    EXPECT_EQ(arena.framesTo(Enemy::IS_HURT_STATE), 1);
    EXPECT_EQ(arena.framesUntil([&] { return arena.isGone(); }), 40);
}

}  // namespace
