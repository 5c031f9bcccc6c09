/*
 * Covers enemies that hop, leave fire behind or lie hidden until few others are left. Tests start
 * from an Arena, whose intro is over, so a frame count begins with the enemy's first move. The
 * ambush tests name the markers foe_ and a number, and the ambusher rises once no more enemies
 * than that are alive, itself included. Some kinds also need a block to come out of.
 */
#include <gtest/gtest.h>

#include "entities/bullets/Bullet.h"
#include "entities/enemies/Ambush.h"
#include "entities/enemies/Arena.h"
#include "sprites/GameSprite.h"

namespace {

TEST(Lamp, HopsHalfATileAndRests) {
    Arena arena{{characterAt("LampScript1", 2, 3, RIGHT)}};
    arena.wait(12);
    // From 48 to 60 is half a tile. It then rests for 12 frames and moves on the 13th.
    EXPECT_EQ(arena.position().x, 60);
    EXPECT_EQ(arena.framesToMove(), 13);
}

TEST(Lamp, TurnsClockwiseWhenTheWayBackIsClosedToo) {
    Arena arena{{characterAt("LampScript1", 3, 3, RIGHT), wallAt(4, 3), wallAt(2, 3)}};
    arena.wait(15);
    // With walls on both sides it first turns back to the left, and one frame later clockwise from
    // there, which is up.
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, UP);
}

TEST(Fire, LeavesABurningTileBehind) {
    Arena arena{{characterAt("FireEnemyScript1", 3, 4, RIGHT)}};
    EXPECT_EQ(arena.framesUntil([&] { return !arena.bullets().empty(); }), 17);
    // The middle of tile (3, 4), where the enemy began: 72 + 12 and 96 + 12.
    EXPECT_EQ(arena.bullets()[0]->xPos, 84);
    EXPECT_EQ(arena.bullets()[0]->yPos, 108);
    arena.wait(32);
    // A second flame has joined the first, which still burns and hurts the hero at once.
    EXPECT_EQ(arena.bullets().size(), 2U);
    arena.moveHeroTo({3, 4});
    EXPECT_EQ(arena.framesToHurtHero(), 1);
}

TEST(Ambush, RisesWhenFewEnoughEnemiesAreLeftAndIsHarmlessUntilThen) {
    // A null lair marks a kind that rises where it was placed; the others come out of a block of
    // the named type.
    struct Case {
        const char* marker;
        const char* lair;
        int riseFrames;
        int standFrames;
    };
    for (const Case& test : {Case{"BambooEnemyScript2", nullptr, 18, 17}, Case{"FireEnemyScript2", nullptr, 18, 17},
                             Case{"SkeletonScript2", "SkullBlockScript1", 90, 62},
                             Case{"RockEnemyScript2", "SnowballBlockScript1", 24, 1}}) {
        SCOPED_TRACE(test.marker);
        // Both count as alive, so foe_1 keeps the ambusher down until the ghost has left the
        // level.
        std::vector markers{characterAt(test.marker, 7, 9, LEFT, "foe_1"), characterAt("GhostScript1", 3, 2, UP)};
        if (test.lair) markers.insert(markers.end(), {markerAt(test.lair, 5, 6), markerAt(test.lair, 8, 10)});
        Arena arena{markers, {7, 9}};
        EXPECT_FALSE(arena.enemy().sprite->visible);

        EXPECT_EQ(arena.framesTo(Ambush::IS_EMERGING_STATE), 50);  // The ghost walks out of the level in 49.
        EXPECT_TRUE(arena.enemy().sprite->visible);
        EXPECT_EQ(arena.timesHeard("dig"), 1);
        // Of the two lairs, (8, 10) is the one chosen; (5, 6) is farther from the hero and the
        // ambusher, which share tile (7, 9).
        EXPECT_EQ(arena.position(), test.lair ? cornerOf(8, 10) : cornerOf(7, 9));
        // Stops one frame short of the end of the rise. A kind without a lair has been under the
        // hero all this time without hurting it.
        arena.wait(test.riseFrames - 1);
        EXPECT_FALSE(arena.hero().isIn(Hero::IS_HURT_STATE));
        EXPECT_EQ(arena.blockAt(8, 10), nullptr);

        // The hero has to step away now, as the enemy stands up on the next frame.
        arena.moveHeroTo({5, 12});
        EXPECT_EQ(arena.framesTo(Enemy::IS_STANDING_STATE), 1);
        EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), test.standFrames);
    }
}

TEST(Ambush, NeverRisesWithAThresholdOfZero) {
    // No foe_ name is given here, and even as the sole enemy it stays hidden.
    Arena arena{{characterAt("BambooEnemyScript2", 3, 3)}};
    arena.wait(100);
    EXPECT_TRUE(arena.enemy().isIn(Ambush::IS_HIDDEN_STATE));
}

TEST(Ambush, DiesUnseenWithoutAWayOut) {
    Arena arena{{characterAt("FireEnemyScript2", 3, 3, DOWN, "foe_9"), wallAt(3, 3),
                 characterAt("SkeletonScript2", 6, 6, DOWN, "foe_9"),
                 characterAt("SkeletonScript2", 6, 6, DOWN, "foe_9"),
                 characterAt("RockEnemyScript2", 6, 6, DOWN, "foe_9"), markerAt("SkullBlockScript1", 5, 6)}};
    // The fire enemy is already dead, because a wall covers its tile.
    EXPECT_EQ(arena.roster().getEnemiesAlive(), 3);  // Those that need a block wait for the intro to end.
    arena.wait(1);
    // One skull serves one skeleton: the first takes it, while the second and the rock enemy,
    // which has no snowball, die.
    EXPECT_EQ(arena.roster().getEnemiesAlive(), 1);
    EXPECT_TRUE(arena.enemy(1).isIn(Ambush::IS_EMERGING_STATE));
}

TEST(Ambush, RisingOnTheFirstFrameShowsTheAnimationInItsOwnFacing) {
    // A plain Board, since an Arena would run the 20 intro frames before the test could look.
    Board board{{"@"}, {.markers = {characterAt("BambooEnemyScript2", 3, 3, RIGHT, "foe_1")}, .skipIntro = false}};
    board.wait(2);
    EXPECT_TRUE(board.enemy().isIn(Ambush::IS_EMERGING_STATE));
    EXPECT_EQ(board.enemy().sprite->frame, RIGHT);
    EXPECT_EQ(board.enemy().currentSlot(), 6);
}

}  // namespace
