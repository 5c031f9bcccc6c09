/*
 * Sends walkers and a bullet against walls, water and the edge of the board, calling the map
 * collision by hand instead of running the level. Walker wraps an entity class and ignores the
 * walls that it meets, so that where it ends up depends on the collision code alone. The same walk
 * can then be compared for an enemy and for a plain entity.
 */
#include "levels/LevelPhysics.h"

#include <gtest/gtest.h>

#include "entities/bullets/BulletsManager.h"
#include "entities/enemies/Enemy.h"
#include "sprites/RecipeSprite.h"
#include "support/Board.h"

namespace {

/// Goes straight on, whatever it meets.
template <typename Family>
class Walker : public Family {
public:
    using Family::Family;

    // Only counts, so the velocity set in walk() stays and the walker keeps pressing on.
    void wallCollision() override { ++wallsMet; }

    /// Answers the tile on which it stands after two tiles' worth of steps.
    std::pair<int, int> walk() {
        this->setVelocityAhead(1);
        // 48 frames at one pixel each are two tiles of 24. The step comes first and the collision
        // then corrects it, so a blocked walker is put back in the same frame.
        for (int frame = 0; frame < 48; ++frame) {
            this->xPos += this->xVel;
            this->yPos += this->yVel;
            this->level.levelPhysics->collisionDetectionMap(*this);
        }
        return {this->getTileX(), this->getTileY()};
    }

    int wallsMet = 0;
};

TEST(LevelPhysics, EnemiesMeetMoreWallsThanOthers) {
    Board board({"..#", "..^", "..~", "..@"}, {.column = 0, .row = 1});
    // Takes both the named swimmer and the walkers that are made on the spot.
    const auto columnReached = [](auto&& walker) { return walker.walk().first; };
    for (const int row : {1, 2, 3}) {
        Walker<Enemy> swimmer(board.level(), 0, row * 24, Entity::RIGHT);
        swimmer.IS_ALLOWED_TO_ENTER_WATER = true;
        // The obstacle is in column 2, so 1 means stopped and 2 means let through. Row 1 stops
        // everyone; row 2 stops both enemies but not the plain entity; row 3 is water, which stops
        // only the enemy that may not enter it.
        EXPECT_EQ(columnReached(swimmer), row == 3 ? 2 : 1);
        EXPECT_EQ(columnReached(Walker<Enemy>(board.level(), 0, row * 24, Entity::RIGHT)), 1);
        EXPECT_EQ(columnReached(Walker<Entity>(board.level(), 0, row * 24, Entity::RIGHT)), row == 1 ? 1 : 2);
    }
}

TEST(LevelPhysics, TheBoardIsAWallForEnemiesAndTheGridsEdgeIsNot) {
    Board board{"@"};
    Walker<Enemy> fromAbove(board.level(), 4 * 24, 3 * 24, Entity::DOWN);
    EXPECT_EQ(fromAbove.walk(), std::pair(4, 4));
    // Every frame spent pressing against the wall counts again, which is why this is 25 and not 1.
    EXPECT_EQ(fromAbove.wallsMet, 25);
    EXPECT_EQ(Walker<Enemy>(board.level(), 12 * 24, 9 * 24, Entity::LEFT).walk(), std::pair(11, 9));
    // Row 4 runs just above the board, so nothing is in the way there.
    EXPECT_EQ(Walker<Enemy>(board.level(), 4 * 24, 4 * 24, Entity::RIGHT).walk(), std::pair(6, 4));
    EXPECT_EQ(Walker<Enemy>(board.level(), 14 * 24, 9 * 24, Entity::RIGHT).walk(), std::pair(16, 9));
}

TEST(LevelPhysics, ABulletInACornerIsPlacedFlushOnBothAxes) {
    Board board{".#", "#.", "@."};
    Bullet& bullet = board.level().bulletsManager->pushBullet(makeSprite(SpriteKind::EnemyWaterBulletSprite), 0, 0,
                                                              Entity::RIGHT, 2, 1);
    bullet.aabbPhysics = {-4, -4, 8, 8};
    // The box reaches 4 pixels each way, so the bullet's right edge is at 122, 2 inside the tile
    // that starts at 120, and its lower edge at 145, 1 inside the tile that starts at 144. One
    // call has to put both right, to 116 and 140.
    bullet.xPos = 118;
    bullet.yPos = 141;
    bullet.xVel = bullet.yVel = 2;
    board.level().levelPhysics->collisionDetectionMap(bullet);
    EXPECT_EQ(bullet.xPos, 116);
    EXPECT_EQ(bullet.yPos, 140);
}

}  // namespace
