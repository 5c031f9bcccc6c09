/*
 * Checks how an entity reads the tiles around it relative to its facing, how the hero turns
 * without restarting his animation, and how long his shield lasts. The probe tests place bare
 * entities on a board's grid and need no frames to pass; the shield test steps the board, because
 * its countdown runs by frames.
 */
#include "entities/Entity.h"

#include <gtest/gtest.h>

#include "levels/LevelData.h"
#include "sprites/GameSprite.h"
#include "support/Board.h"

namespace {

TEST(Entity, ProbesTurnWithItsFacing) {
    Board board{"@"};
    LevelData& grid = *board.level().levelData;
    // Each neighbour of tile (7, 9) holds its number on a phone's keypad.
    for (int key = 1; key <= 9; ++key) grid.setTileValueAt(6 + (key - 1) % 3, 8 + (key - 1) / 3, key);

    // The values come in the order front, back, Sx, Dx, then the diagonals. Facing RIGHT from key
    // 5, the front is 6, Sx is 2 above and Dx is 8 below, so Sx is the entity's own left hand.
    // Facing 0 reads like DOWN.
    const std::pair<int, std::vector<int>> cases[] = {{Entity::DOWN, {8, 2, 6, 4, 9, 7, 3, 1}},
                                                      {Entity::LEFT, {4, 6, 8, 2, 7, 1, 9, 3}},
                                                      {Entity::UP, {2, 8, 4, 6, 1, 3, 7, 9}},
                                                      {Entity::RIGHT, {6, 4, 2, 8, 3, 9, 1, 7}},
                                                      {0, {8, 2, 6, 4, 9, 7, 3, 1}}};
    for (const auto& [facing, expected] : cases) {
        // The position is the top left corner. Half a tile on from 156, 227 is 168, 239, the first
        // column and the last row of tile (7, 9), so an error of one pixel would shift the whole
        // result.
        const Entity entity(board.level(), 7 * 24 - 12, 9 * 24 + 11, facing);  // Its middle is only just in the tile.
        EXPECT_EQ((std::vector{entity.getFrontTileValue(), entity.getBackTileValue(), entity.getSxTileValue(),
                               entity.getDxTileValue(), entity.getFrontSxTileValue(), entity.getFrontDxTileValue(),
                               entity.getBackSxTileValue(), entity.getBackDxTileValue()}),
                  expected)
            << "facing " << facing;
    }
}

TEST(Entity, ProbesCanBeKeptToTheInnerArea) {
    Board board{"@"};
    board.level().levelData->setSpecialTileValueAt(7, 14, LevelData::SPECIAL_WATER);
    const Entity entity(board.level(), 7 * 24, 12 * 24, Entity::RIGHT);
    // Facing right, Dx points down, so two tiles from (7, 12) is (7, 14). The same tile reads as
    // OUTSIDE once the probe is kept to the inner area, which ends one row above it.
    EXPECT_EQ(entity.getDxSpecialTileValue(false, 2), LevelData::SPECIAL_WATER);
    EXPECT_EQ(entity.getDxSpecialTileValue(true, 2), LevelData::OUTSIDE);
    EXPECT_EQ(entity.getFrontTileValue(3, true), LevelData::TILE_FREE);
    EXPECT_EQ(entity.getFrontTileValue(4, true), LevelData::OUTSIDE);
    // Forty tiles ahead is off the grid altogether, so the answer is OUTSIDE even without the
    // restriction.
    EXPECT_EQ(entity.getFrontTileValue(40), LevelData::OUTSIDE);
}

TEST(Entity, TurnsWrapAndKeepTheAnimationGoing) {
    Board board{"@"};
    Hero& hero = board.hero();
    hero.playSlot(Hero::kWalkSlot);
    hero.currentClip().gotoAndPlay(2);
    // The facings form a ring from 1 to 4, and codes beyond either end wrap round: 5 becomes 1,
    // and 0 becomes 4.
    for (const auto& [code, facing] : {std::pair{5, 1}, {6, 2}, {0, 4}, {-1, 3}}) {
        // Set again on each pass, so that every turn has to stop the hero anew.
        hero.xVel = 1;
        hero.changeDirection(code);
        EXPECT_EQ(hero.DIRECTION, facing);
        EXPECT_EQ(hero.sprite->frame, facing);
        EXPECT_EQ(hero.currentSlot(), Hero::kWalkSlot);
        // The clip was sent to frame 2 and reports 1 from then on; a turn that restarted it would
        // lose that place.
        EXPECT_EQ(hero.currentClip().currentFrame(), 1);
        EXPECT_EQ(hero.xVel, 0);
    }
}

TEST(BrainEntity, GodModeShieldsFor240UnfrozenFramesAndEndsVisible) {
    Board board{"@"};
    Hero& hero = board.hero();
    hero.revive();
    hero.hurt(0, 0);
    EXPECT_TRUE(hero.isIn(Hero::IS_STANDING_STATE));

    board.wait(3);
    EXPECT_FALSE(hero.sprite->visible);
    board.level().freezeAction(30);
    // The 30 frozen frames do not count. 3 + 236 makes 239 unfrozen frames with the shield still
    // up, and the next one ends it. The sprite blinks meanwhile, so it has to be made visible at
    // the end.
    board.wait(30 + 236);
    EXPECT_TRUE(hero.IS_GOD_MODE);
    board.wait(1);
    EXPECT_FALSE(hero.IS_GOD_MODE);
    EXPECT_TRUE(hero.sprite->visible);
}

}  // namespace
