/*
 * Checks what enemies share, namely being shot, squished, defeated and paid for, and what their
 * manager does with them as a group. Tests drive an Arena or a Board, call the enemy or the roster
 * directly, and count frames to the result. Defeated enemies blink for a while before their entry
 * in the roster turns null, so many tests wait about 40 frames before looking. Game variables such
 * as points, the item held and the timer are shared through Utils and are set or read around the
 * action.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "entities/enemies/Arena.h"
#include "entities/enemies/HurryUpEnemy.h"
#include "levels/GenericScript.h"
#include "levels/items/PowerUpItems.h"
#include "sprites/GameSprite.h"

namespace {

// Starts at x 48, the value the movement test below counts from.
const platform::Marker kGhost = characterAt("GhostScript1", 2, 3, RIGHT);

TEST(Enemy, FlashesRedWhenShotAndBlinksOutAtNoEnergy) {
    Arena arena{{characterAt("LampScript1", 2, 3, RIGHT)}};
    arena.shoot();
    // shoot has spent one frame already, so the count starts after the hit. The second shot is the
    // one that finishes the enemy.
    EXPECT_EQ(arena.framesUntil([&] { return !arena.enemy().sprite->filter; }), 2);
    arena.shoot();
    EXPECT_TRUE(arena.enemy().isIn(Enemy::IS_HURT_STATE));
    EXPECT_EQ(arena.framesUntil([&] { return !arena.enemy().sprite->visible; }), 5);
    EXPECT_EQ(arena.framesUntil([&] { return arena.isGone(); }), 35);
    // The entry is emptied but not removed, so the indices of the other enemies stay as they were.
    EXPECT_EQ(arena.roster().enemies.size(), 1U);
}

TEST(Enemy, APushedBlockCarriesItForGoodAndItStillCounts) {
    Board board{{"@1...."}, {.markers = {characterAt("LampScript1", 7, 8)}, .row = 8}};
    ASSERT_TRUE(board.play("rrr...."));
    EXPECT_TRUE(board.enemy().isIn(Enemy::IS_SQUISHED_STATE));
    EXPECT_EQ(board.enemy().currentSlot(), WalkerEnemy::kSquishedSlot);
    // The lamp began on column 7 and has been carried along by the block.
    EXPECT_GE(board.enemy().getTileMidX(), 8);
    EXPECT_EQ(board.timesHeard("block_enemy_hit"), 1);
    // Squished is not dead: it counts as alive until something defeats it.
    EXPECT_EQ(board.level().enemiesManager->getEnemiesAlive(), 1);
    EXPECT_FALSE(board.lost());
}

TEST(Enemy, ABlockThatHitsAWallDefeatsItsLoadAndTheLastOnePaysForAll) {
    Board board{{"@1...."},
                {.markers = {characterAt("LampScript1", 7, 8), characterAt("LampScript1", 8, 8)}, .row = 8}};
    ASSERT_TRUE(board.play("rrr"));
    EXPECT_EQ(board.enemy(0).xPos, 8 * 24 + 12);
    // The two sit 4 pixels apart on the same block, at offsets 12 and 16.
    EXPECT_EQ(board.enemy(1).xPos, 8 * 24 + 16);

    const int before = Utils::Variable(GameSlot::VARIABLE_PLAYER_POINTS);
    // Called directly, so no real wall is needed to break up the load.
    board.blockAt(8, 8)->wallCollision();
    board.wait(40);
    EXPECT_EQ(board.level().enemiesManager->getEnemiesAlive(), 0);
    // 2000 for the two together, paid by the time both are gone.
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_PLAYER_POINTS), before + 2000);
}

TEST(Enemy, ASquishShowsItEvenBetweenTwoBlinks) {
    Arena arena{{kGhost, markerAt("ArcadeBlockScript1", 5, 5)}};
    arena.wait(1);
    arena.enemy().bombHurt();
    arena.wait(5);
    // Guards the setup: the block has to strike while the enemy is blinked out, or the check at
    // the end would prove nothing.
    ASSERT_FALSE(arena.enemy().sprite->visible);
    arena.enemy().blockToEnemyCollision(*arena.blockAt(5, 5));
    arena.wait(60);
    // After 60 frames a defeated enemy would be gone. The squish has stopped the blinking and left
    // the sprite showing.
    EXPECT_TRUE(arena.enemy().sprite->visible);
}

TEST(Enemy, ADefeatPaysItsPointsOnce) {
    Arena arena{{kGhost}};
    arena.wait(1);
    const int before = Utils::Variable(GameSlot::VARIABLE_PLAYER_POINTS);
    arena.enemy().setPointFlag(1000);
    arena.enemy().defeated();
    EXPECT_EQ(arena.framesUntil([&] { return Utils::Variable(GameSlot::VARIABLE_PLAYER_POINTS) != before; }), 5);
    arena.wait(35);
    EXPECT_TRUE(arena.isGone());
    // The points arrived on frame 5. Checking again after 40 frames shows that nothing more was
    // added while the enemy blinked out.
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_PLAYER_POINTS), before + 1000);
}

TEST(EnemiesManager, PowerUpsAndFreezesSlowTheEnemies) {
    Arena arena{{kGhost}};
    Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX) = PowerUpItems::ITEM_ATTACK_6;
    arena.wait(4);
    // One pixel in four frames, from 48 to 49.
    EXPECT_EQ(arena.position().x, 49);
    arena.roster().freezeEnemies();
    // It stands still for 540 frames and moves on the next.
    EXPECT_EQ(arena.framesToMove(), 541);
}

TEST(EnemiesManager, CanClearTheLevel) {
    Arena arena{{kGhost, kGhost, kGhost, kGhost}};
    arena.wait(1);
    arena.roster().setRandomMinionsDead(3);
    // Long enough for the three to blink out and leave the count.
    arena.wait(40);
    EXPECT_EQ(arena.roster().getEnemiesAlive(), 1);
    arena.roster().setEnemiesVanishing();
    EXPECT_EQ(arena.framesUntil([&] { return arena.roster().getEnemiesAlive() == 0; }), 120);
}

TEST(EnemiesManager, AnswersNothingForAnUnknownCodeOrWithoutAFreeSpawnArea) {
    Arena arena{{kGhost}};
    EXPECT_EQ(arena.roster().createEnemy({.type = 18}), nullptr);
    EXPECT_FALSE(arena.roster().getSpawnPosition());
    // This area is tile (2, 3), where the ghost stands, so it is taken. Tile (4, 3) below is free.
    arena.roster().spawn_enemy_positions = {{48, 72, 24, 24}};
    EXPECT_FALSE(arena.roster().getSpawnPosition());
    arena.roster().spawn_enemy_positions = {{96, 72, 24, 24}};
    EXPECT_TRUE(arena.roster().getSpawnPosition());
}

TEST(EnemiesManager, RunsEveryKindForThousandsOfFrames) {
    std::vector<platform::Marker> markers{areaAt("WaterCollisionArea", 2, 14, 2, 2),
                                          markerAt("SkullBlockScript1", 4, 6), markerAt("SnowballBlockScript1", 10, 6)};
    // Rock along columns 1 and 13 and rows 2 and 16 pens the enemies in, so none can walk out and
    // spoil the count.
    for (int i = 1; i <= 16; ++i) markers.insert(markers.end(), {wallAt(1, i), wallAt(13, i)});
    for (int i = 2; i <= 12; ++i) markers.insert(markers.end(), {wallAt(i, 2), wallAt(i, 16)});
    int count = 0;
    for (const char* marker :
         {"GhostScript1",       "LampScript1",      "OneEyedGuyScript1",  "DarumaDollScript1", "BambooEnemyScript1",
          "BambooEnemyScript2", "BoarEnemyScript1", "WallEnemyScript1",   "MudEnemyScript1",   "KoiCarpScript1",
          "KappaScript1",       "SkeletonScript1",  "SkeletonScript2",    "OniScript1",        "PurpleGhostScript1",
          "RockEnemyScript1",   "RockEnemyScript2", "RedOniEnemyScript1", "BirdEnemyScript1",  "FireEnemyScript1",
          "FireEnemyScript2"}) {
        // The first 11 go down column 3 and the rest down column 11, with facings cycling from 1
        // to 4. Number 12, for example, gets column 11, row 4 + 1 = 5 and facing 1. The 99 is
        // above the number of enemies, so the hidden ones need not wait for any to die.
        markers.push_back(characterAt(marker, count < 11 ? 3 : 11, 4 + count % 11, 1 + count % 4, "foe_99"));
        ++count;
    }
    Arena arena{markers, {4, 9}};
    arena.protectHero();
    arena.roster().createHurryUpEnemy();
    arena.wait(5000);
    EXPECT_EQ(arena.roster().getEnemiesAlive(), count);
    // The hurry-up enemy is left out of the plain count and included when true is passed.
    EXPECT_EQ(arena.roster().getEnemiesAlive(true), count + 1);
}

TEST(HurryUpGhost, NeverComesWhileTheTimerIsHeld) {
    Arena arena{{}};
    Utils::Variable(GameSlot::VARIABLE_HURRY_UP_TIME) = 0;
    // Well past the 300 frames after which the ghost comes in the next test, where the tutorial
    // variable is set to 1.
    arena.wait(400);
    EXPECT_TRUE(arena.roster().enemies.empty());
}

TEST(HurryUpGhost, ComesFiveSecondsAfterTimeIsUpAndLeavesOnceItHasHurtTheHero) {
    Arena arena{{wallAt(7, 8)}};
    Utils::Variable(GameSlot::VARIABLE_TUTORIAL) = 1;
    Utils::Variable(GameSlot::VARIABLE_HURRY_UP_TIME) = 0;
    EXPECT_EQ(arena.framesUntil([&] { return !arena.roster().enemies.empty(); }), 300);
    // The variable is put back once the ghost is there; the rest of its course runs without it.
    Utils::Variable(GameSlot::VARIABLE_TUTORIAL) = 0;

    EXPECT_EQ(arena.framesTo(Enemy::IS_STANDING_STATE), 194);
    EXPECT_EQ(arena.framesTo(HurryUpEnemy::IS_WALKING_STATE), 62);
    EXPECT_EQ(arena.framesToHurtHero(), 39);
    // Touching the hero sends it away in the same frame.
    EXPECT_TRUE(arena.enemy().isIn(HurryUpEnemy::IS_DISAPPEARING_STATE));
    arena.wait(10);
    EXPECT_EQ(arena.enemy().zOffset, -8);
}

TEST(HurryUpGhost, CanFollowFromBehindAndDissolvesIntoItsRing) {
    Arena arena{{}};
    arena.wait(1);
    arena.roster().createHurryUpEnemy(true);
    EXPECT_EQ(arena.framesTo(HurryUpEnemy::IS_WALKING_STATE), 1);
    // Four tiles above the hero, who stands on (7, 9). It walks after one frame, without the long
    // arrival seen in the test above.
    EXPECT_EQ(arena.position(), cornerOf(7, 5));
    arena.roster().resetHurryUp();
    EXPECT_EQ(arena.framesUntil([&] { return arena.isGone(); }), 32);  // Its ring had never closed.
}

}  // namespace
