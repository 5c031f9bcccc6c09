/*
 * Places area markers on a board and checks what they write into the tile grid and how the hero
 * fares on them. Walls, water and ice are judged by the grid's values, lava by its bubbles and by
 * the sounds heard.
 */
#include <gtest/gtest.h>

#include "entities/particles/ParticlesManager.h"
#include "levels/LevelData.h"
#include "support/Board.h"

namespace {

TEST(Areas, WallIsSolidInTheGridButLetsTheHeroThrough) {
    // 36 pixels round to two columns, which start in the tile nearest to the corner.
    Board board({"@...."}, {.markers = {{"CollisionArea", "", 5 * 24 - 12, 5 * 24, 36, 24}}});
    std::string solid;
    for (int column = 4; column <= 7; ++column) {
        solid += std::to_string(board.level().levelData->getTileValueAt(column, 5));
    }
    EXPECT_EQ(solid, "0110");
    board.hold(Entity::RIGHT);
    EXPECT_TRUE(board.waitUntil([&] { return board.hero().getTileMidX() == 7; }, 200));
}

TEST(Areas, WaterAndIceKeepTheirMarksUnderBlocksButYieldToStars) {
    for (const auto& [area, special] : {std::pair{"WaterCollisionArea", LevelData::SPECIAL_WATER},
                                        std::pair{"IceCollisionArea", LevelData::SPECIAL_ICE}}) {
        // The area spans columns 6 to 10. Crates stand on part of it, yet columns 6 to 9 keep
        // their mark, while the star on column 10 replaces it.
        Board board({"@ccc..*"}, {.markers = {areaAt(area, 6, 5, 5, 1)}});
        board.play("r");
        const LevelData& grid = *board.level().levelData;
        for (int column = 6; column <= 9; ++column) EXPECT_EQ(grid.getSpecialTileValueAt(column, 5), special);
        EXPECT_EQ(grid.getSpecialTileValueAt(10, 5), LevelData::SPECIAL_STAR);
    }
}

TEST(Areas, LavaBubblesAwayFromItsShoreAndHurtsNobody) {
    Board board({"@.."}, {.markers = {areaAt("LavaCollisionArea", 5, 5, 2, 1)}, .skipIntro = false});
    // The particle exists before the first frame but gets its sprite only in the second.
    const Particle& bubble = board.level().particlesManager->particles.front();
    board.wait(1);
    EXPECT_EQ(bubble.sprite, nullptr);
    board.wait(1);
    ASSERT_NE(bubble.sprite, nullptr);
    EXPECT_EQ(bubble.sprite->kind(), SpriteKind::LavaBubbleParticleSprite);
    // The lava covers 48 by 24 pixels from (120, 120), so this rectangle keeps a bubble 8 pixels
    // away from each edge.
    EXPECT_TRUE((platform::Rect{5 * 24 + 8, 5 * 24 + 8, 32, 8}.contains({bubble.xPos, bubble.yPos})));

    board.play("r....");
    EXPECT_EQ(board.timesHeard("hero_hurt"), 0);
}

}  // namespace
