/*
 * Fires single bullets on small boards drawn as text and follows them frame by frame to see where
 * and when they end. A bullet counts as spent once its sprite is null, while the Bullet itself is
 * still read afterwards for its tile and direction. Positions are in pixels on a grid of 24-pixel
 * tiles.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "entities/bullets/BulletsManager.h"
#include "entities/enemies/Enemy.h"
#include "levels/items/PowerUpItems.h"
#include "support/Board.h"
#include "support/LiveParticles.h"

namespace {

using enum SpriteKind;

Bullet& fire(Board& board, SpriteKind kind, double x, double y, int direction, double speed = 2) {
    return board.level().bulletsManager->pushBullet(makeSprite(kind), x, y, direction, speed, 1);
}

// Steps the board until the bullet has lost its sprite and returns the frames that took. The limit
// of 2000 turns a bullet that never ends into a wrong count instead of a hang.
int flightOf(Board& board, const Bullet& bullet) {
    int frames = 0;
    for (; bullet.sprite && frames < 2000; ++frames) board.wait(1);
    return frames;
}

// Looks at the particles of the whole level, not at those of one particular shot.
bool hasDissolved(Board& board) {
    return !liveParticles(*board.level().particlesManager, HeroBulletDissolveParticleSprite).empty();
}

TEST(Bullets, AWaterShotDissolvesAtTheEndOfItsRange) {
    Board board{"@"};
    for (const auto& [direction, frames] :
         {std::pair{Entity::RIGHT, 43}, {Entity::LEFT, 43}, {Entity::UP, 43}, {Entity::DOWN, 44}}) {
        const Entity::Step way = Entity::stepOf(direction);
        // 180, 228 is the middle of tile (7, 9), and each shot starts half a tile from there in
        // the direction it flies.
        const Bullet& shot = fire(board, EnemyWaterBulletSprite, 180 + way.x * 12, 228 + way.y * 12, direction);
        EXPECT_EQ(flightOf(board, shot), frames) << "direction " << direction;
        EXPECT_TRUE(hasDissolved(board));
    }
}

TEST(Bullets, ABlockStopsWaterButNotFire) {
    Board board{"@...", "..#."};
    // The block fills tile (6, 6), whose left edge at 144 is 24 pixels ahead of the start. At 2
    // pixels a frame the water ends just short of it after 10 frames, without dissolving, while
    // the fire flies on for 31.
    EXPECT_EQ(flightOf(board, fire(board, EnemyWaterBulletSprite, 120, 156, Entity::RIGHT)), 10);
    EXPECT_FALSE(hasDissolved(board));
    EXPECT_EQ(flightOf(board, fire(board, EnemyFireBulletSprite, 120, 156, Entity::RIGHT)), 31);
}

TEST(Bullets, AFireTrailBlinksAndBurnsOut) {
    Board board{"@"};
    const Bullet& trail = fire(board, FireTraceBulletSprite, 180, 228, 0, 0);
    board.wait(61);
    EXPECT_TRUE(trail.sprite->visible);
    board.wait(1);
    EXPECT_FALSE(trail.sprite->visible);
    // The waits above have used up 62 of the trail's 90 frames.
    EXPECT_EQ(flightOf(board, trail), 90 - 62);
}

TEST(Bullets, OnlyTheFirstShotThatCanHurtIsSpentOnTheHero) {
    Board board{"@"};
    Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX) = PowerUpItems::ITEM_LUCK_STATS_7;
    // All three lie on the hero when the frame runs. The flame was fired first, yet it neither
    // disappears nor keeps the next shot from hitting; the second water shot meets a hero who is
    // already hurt and flies on.
    const Bullet& flame = fire(board, FireTraceBulletSprite, 108, 128, 0, 0);
    const Bullet& first = fire(board, EnemyWaterBulletSprite, 108, 128, Entity::RIGHT);
    const Bullet& second = fire(board, EnemyWaterBulletSprite, 108, 128, Entity::RIGHT);
    board.wait(1);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_HURT_STATE));
    EXPECT_TRUE(flame.sprite);
    EXPECT_FALSE(first.sprite);
    EXPECT_TRUE(second.sprite);
}

TEST(Bullets, TheHerosShotSparesTheHeroAndHitsAnEnemy) {
    // Column 3, row 5 is the tile directly to the left of the hero, who stands in column 4.
    Board board({"@"}, {.markers = {characterAt("GhostScript1", 3, 5)}});
    const double energy = board.enemy().energy;
    board.hero().changeDirection(Entity::LEFT);
    board.hero().shootBullet();
    board.wait(2);
    EXPECT_EQ(board.enemy().energy, energy - 0.5);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_STANDING_STATE));
}

TEST(Bullets, AThrownShotLeavesASkullWhereTheHeroStood) {
    Board board{"...@"};
    // The later pair 180, 132 is the target, the middle of the hero's tile (7, 5). It lies 100
    // pixels from the launch point, which at 2 pixels a frame makes the 50 frames expected below.
    const Bullet& shot = board.level().bulletsManager->pushBullet(makeSprite(Boss4BulletSprite), 180, 232, Entity::DOWN,
                                                                  2, 1, 180, 132, 1);
    // The hero leaves at once, so the skull has to appear at the place aimed at and not where he
    // is now.
    board.hero().placeAt(96, 120);
    EXPECT_EQ(flightOf(board, shot), 50);
    EXPECT_NE(board.blockAt(7, 5), nullptr);
}

TEST(Bullets, ABouncingShotTurnsAtWallsAndBurstsOnTheFourth) {
    Board board{"#######", ".......", ".......", "#######", "@......"};
    const Bullet& shot = fire(board, Boss5BulletSprite, 120, 168, Entity::RIGHT, 1);
    std::vector<int> directions{shot.DIRECTION};
    board.waitUntil([&] {
        // The direction is noted before the end is tested, so a turn made in the very frame of the
        // burst is still recorded. Only changes are kept: five entries mean four turns.
        if (shot.DIRECTION != directions.back()) directions.push_back(shot.DIRECTION);
        return !shot.sprite;
    });
    EXPECT_EQ(directions, (std::vector{Entity::RIGHT, Entity::DOWN, Entity::RIGHT, Entity::DOWN, Entity::RIGHT}));
    EXPECT_NE(board.blockAt(shot.getTileX(), shot.getTileY()), nullptr);
}

}  // namespace
