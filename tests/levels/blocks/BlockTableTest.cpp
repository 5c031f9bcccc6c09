/*
 * Checks how marker names, block ids and block types map onto each other, and what a level then
 * builds from them. The first and last tests call the lookup functions directly, while the two
 * between them build a Board and read back its blocks, counters and tile grid. Worlds run from 1
 * to 4 when a Board is set up but from 0 to 3 when a look is asked for, so the two numberings must
 * not be mixed.
 */
#include "levels/blocks/BlockTable.h"

#include <gtest/gtest.h>

#include <array>

#include "Utils.h"
#include "levels/LevelData.h"
#include "levels/ScriptsManager.h"
#include "levels/blocks/BlockLook.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/scripts/BlockMarkers.h"
#include "sprites/GameSprite.h"
#include "support/Board.h"

namespace {

TEST(BlockTable, TheMarkersOfAFamilyAreItsVariantsInOrder) {
    struct Family {
        std::string stem;
        BlockKind kind;
        int members;
        // Food is the one family here that starts at variant 1: FoodBlockScript1 gives variant 1,
        // HouseBlockScript1 gives variant 0.
        int firstVariant = 0;
    };
    const Family families[] = {
        {"House", BlockKind::HouseBlock, 10},   {"Trunk", BlockKind::TrunkBlock, 7},
        {"Mud", BlockKind::MudBlock, 7},        {"Mountain", BlockKind::MountainBlock, 10},
        {"Castle", BlockKind::CastleBlock, 19}, {"Bush", BlockKind::BushBlock, 17},
        {"Desk", BlockKind::DeskBlock, 20},     {"Table", BlockKind::TableBlock, 19},
        {"Arcade", BlockKind::ArcadeBlock, 4},  {"Umbrella", BlockKind::UmbrellaBlock, 2},
        {"Food", BlockKind::FoodBlock, 27, 1},
    };
    for (const Family& family : families) {
        for (int member = 0; member < family.members; ++member) {
            const std::string marker = family.stem + "BlockScript" + std::to_string(member + 1);
            // Marker names count from 1 and members from 0, so the last Mud member, 6, is looked
            // up as MudBlockScript7 and must give variant 6.
            EXPECT_EQ(blockTypeOf(getBlockId(marker).value()), (BlockType{family.kind, family.firstVariant + member}))
                << marker;
        }
    }
    EXPECT_FALSE(blockTypeOf(-1));
}

TEST(BlockTable, EveryIdBuildsAndRunsInEveryWorld) {
    for (int world = 1; world <= 4; ++world) {
        Board board{{"@"}, {.world = world}};
        BlocksManager& blocks = *board.level().blocksManager;
        auto& records = board.level().scriptsManager->levelBlocks;
        records.clear();
        for (int id = 0; id < kBlockIdCount; ++id) {
            // The width of a record carries the mirror flag here, so each id is placed twice on
            // the same spot, once plain and once mirrored.
            for (const double flipped : {0, 1}) records.push_back({.type = id, .x = 264, .y = 360, .width = flipped});
        }
        // The counters are compared as differences, so whatever they held before init() does not
        // matter.
        const int foodBefore = blocks.FOOD_BLOCKS_AMOUNT;
        const int breakablesBefore = blocks.respawner.INITIAL_BLOCKS_AMOUNT;
        const int solidsBefore = Utils::Variable(GameSlot::VARIABLE_BOMB_BLOCKS_SPAWN);

        blocks.init();
        EXPECT_EQ(blocks.FOOD_BLOCKS_AMOUNT - foodBefore, 2 * 27);
        EXPECT_EQ(blocks.respawner.INITIAL_BLOCKS_AMOUNT - breakablesBefore, 2 * (27 + 12));
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_BOMB_BLOCKS_SPAWN) - solidsBefore, 2 * 21);

        board.level().shake();
        blocks.destroyAllDestructibleBlocks();
        board.wait(5);
        // A removed block leaves a null entry in the list. The 27 foods and 12 other breakables,
        // placed twice, make 78, and the expected total is one more, 79.
        EXPECT_EQ(std::count(blocks.blocks.begin(), blocks.blocks.end(), nullptr), 2 * (27 + 12) + 1);
    }
}

platform::Marker mirrored(platform::Marker marker) {
    marker.flipX = true;
    return marker;
}

TEST(BlockTable, AMirroredMarkerMovesSceneryButNoPushableBlock) {
    Board board{{"@"},
                {.markers = {mirrored(markerAt("MountainBlockScript10", 7, 8)),
                             mirrored(markerAt("TestBlockScript5", 7, 11))}}};
    const LevelData& grid = *board.level().levelData;

    // The scenery marker stands at column 7, but its mirrored block is found at column 6 and
    // leaves column 5 free. The pushable block below stays at column 7.
    ASSERT_TRUE(board.blockAt(6, 8));
    EXPECT_EQ(board.blockAt(6, 8)->sprite->name, "block_144_192");
    EXPECT_EQ(grid.getTileValueAt(6, 7), 1);
    EXPECT_EQ(grid.getTileValueAt(7, 8), 1);
    EXPECT_EQ(grid.getTileValueAt(5, 8), 0);
    EXPECT_TRUE(board.blockAt(7, 11));
}

TEST(BlockTable, ShadowsFollowWorldWeightMirrorAndNameNumber) {
    // Flattens a shadow into one string, so that a single comparison covers its picture, offset
    // and reflection, and a missing shadow reads "none".
    const auto shadowOf = [](const BlockPlacement& placement, int world = 0) {
        const std::optional<BlockShadow> shadow = blockLookOf(placement, world).shadow;
        if (!shadow) return std::string("none");
        return std::string(shadow->picture) + " " + std::to_string(shadow->x) + "," + std::to_string(shadow->y) +
               (shadow->reflected ? " reflected" : "");
    };
    EXPECT_EQ(shadowOf({.type = {BlockKind::ArcadeBlock, 3}}), "block_shadow_1 0,2");
    EXPECT_EQ(shadowOf({.type = {BlockKind::ArcadeHorBlock, 3}}, 2), "sand_shadow_5 24,20 reflected");
    EXPECT_EQ(shadowOf({.type = {BlockKind::ArcadeHorBlock, 1}}, 1), "desk_shadow_3 0,17");
    EXPECT_EQ(shadowOf({.type = {BlockKind::MudBlock, 6}}), "mud_shadow_1 24,42 reflected");
    // Mirroring the block cancels the shadow's own reflection and moves its x from 24 to 0.
    EXPECT_EQ(shadowOf({.type = {BlockKind::MudBlock, 6}, .flipped = true}), "mud_shadow_1 0,42");
    EXPECT_EQ(shadowOf({.type = {BlockKind::MudBlock, 6}, .nameNumber = 1}), "none");
    EXPECT_EQ(shadowOf({.type = {BlockKind::ChairBlock}, .nameNumber = 1}), "table_shadow_4 0,20");
    constexpr std::array kDoorShadows{"block_shadow_1 0,18", "desk_shadow_3 0,18", "sand_shadow_4 0,18",
                                      "block_shadow_8 0,18"};
    for (int world = 0; world < 4; ++world) {
        EXPECT_EQ(shadowOf({.type = {BlockKind::LockBlock}}, world), kDoorShadows[world]) << world;
    }
}

}  // namespace
