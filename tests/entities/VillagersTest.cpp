/*
 * Places villagers by marker and checks their talk, their bodies and their small routines against
 * exact frame counts. Most tests put one villager on a board, move the hero near it or start a
 * routine directly, and then read the villager's state, its sprite slot or the number of open
 * balloons. Positions are tile numbers times 24. Many checks come in pairs, one frame apart, to
 * pin down the frame on which something changes.
 */
#include <gtest/gtest.h>

#include <set>

#include "StringsManager.h"
#include "Utils.h"
#include "entities/npcs/ChickenNPC.h"
#include "entities/npcs/NPCsManager.h"
#include "entities/npcs/OldManNPC.h"
#include "entities/npcs/ShopNPC.h"
#include "entities/npcs/TalkingNPC.h"
#include "interfaces/Hud.h"
#include "levels/LevelData.h"
#include "levels/items/PowerUpItems.h"
#include "support/Board.h"

namespace {

template <typename Kind = NPC>
Kind& villager(Board& board) {
    // Takes the first villager, so it suits boards with a single one. The cast to a reference
    // throws std::bad_cast when the villager is of another kind, which fails the test at once.
    return dynamic_cast<Kind&>(*board.level().npcsManager->npcs.front());
}

auto openBalloons(Board& board) {
    // Closed balloons leave null entries in the list, so its size would not do as a count.
    return std::ranges::count_if(board.level().hud->dialogsManager.dialogs,
                                 [](const auto& dialog) { return dialog != nullptr; });
}

TEST(Villagers, TalkFromTheNextTileUntilTheHeroIsTwoTilesOff) {
    Board board({"@"}, {.markers = {characterAt("WoodCutterNPCScript1", 7, 5)}});
    // The order of the cases matters. At 32 pixels nothing opens, at 31 the balloon does, and 47
    // still shows it because it was already open; 48 closes it. The 60 frames leave time for the
    // change.
    for (const auto& [distance, balloons] : {std::pair{32, 0}, {31, 1}, {47, 1}, {48, 0}, {24, 1}}) {
        board.hero().placeAt(7 * 24 - distance, 120);
        board.wait(60);
        EXPECT_EQ(openBalloons(board), balloons) << distance << " pixels off";
    }
}

TEST(Villagers, EveryLineIsWritten) {
    Board board{"@"};
    // The set drops duplicates. The text given for an unknown key is in it from the start, so a
    // line that yields the same text adds nothing and the count falls short.
    std::set<std::string> lines{StringsManager::GetString("no such key"), StringsManager::GetString("shop_welcome"),
                                StringsManager::GetString("shop_3")};
    for (const std::string prefix : {"woodcutter_", "fisherman_", "graveyard_", "oldwoman_", "master_"}) {
        for (int line = 0; line < TalkingNPC::kLines; ++line) {
            lines.insert(StringsManager::GetString(prefix + std::to_string(line)));
        }
    }
    // Three lines above plus five prefixes with five lines each: 3 + 25 = 28. Two lines with the
    // same words would also break this.
    EXPECT_EQ(lines.size(), 28U);

    lines.insert(StringsManager::GetString("shop_rare"));
    for (int id = PowerUpItems::ITEM_HEALTH_1; id <= PowerUpItems::ITEM_LUCK_STATS_18; ++id) {
        lines.insert(StringsManager::GetString("item_description_" + std::to_string(id)));
    }
    EXPECT_EQ(lines.size(), 28U + 1 + 52) << "the chest and each power-up";
}

TEST(Villagers, EachKindBlocksAndTalksInItsOwnWay) {
    const struct {
        std::string kind;
        bool solidTile;
        bool body;
        int balloons;
    } cases[] = {{"ShopNPC", true, true, 0},      {"ChickenNPC", false, false, 0}, {"OldManNPC", false, true, 0},
                 {"FishermanNPC", true, true, 1}, {"GraveyardNPC", true, true, 1}, {"OldWomanNPC", true, true, 1},
                 {"MasterNPC", true, true, 1}};
    for (const auto& [kind, solidTile, body, balloons] : cases) {
        SCOPED_TRACE(kind);
        Board board({"@"}, {.markers = {characterAt(kind + "Script1", 6, 5)}});
        board.hold(Entity::RIGHT);
        board.wait(40);
        EXPECT_EQ(villager(board).kind, kind);
        EXPECT_EQ(board.level().levelData->getTileValueAt(6, 5) == LevelData::TILE_SOLID, solidTile);
        // Next to the villager's tile, which starts at 144, the hero stands at 120. Unhindered, it
        // covers 38 steps of 1.35 in 40 frames and ends near 147, so 123 separates the two
        // outcomes.
        EXPECT_EQ(board.hero().xPos < 123, body);
        EXPECT_EQ(openBalloons(board), balloons);
    }
}

TEST(Villagers, TheShopLadyFretsWhileTheHeroLoitersBehindHer) {
    Board board({"@"}, {.markers = {characterAt("ShopNPCScript1", 7, 7)}});
    const auto& lady = villager<ShopNPC>(board);
    board.hero().placeAt(7 * 24, 6 * 24);
    board.wait(119);
    EXPECT_FALSE(lady.IS_BLUSHING);
    // The 120th frame behind her brings the change, and slot 3 shows it.
    board.wait(1);
    EXPECT_EQ(lady.currentSlot(), 3);

    board.wait(200);
    // She is on the tile below, so facing up turns the hero's back to her. That takes 60 frames to
    // calm her, although the hero has not moved.
    board.hero().changeDirection(Entity::UP);
    board.wait(59);
    EXPECT_TRUE(lady.IS_BLUSHING);
    board.wait(1);
    EXPECT_EQ(lady.currentSlot(), 1);
}

TEST(Villagers, TheShopLadysWelcomeIsABowAndTwoBalloons) {
    Board board({"@"}, {.markers = {characterAt("ShopNPCScript1", 7, 7)}});
    board.level().npcsManager->setShopWelcome();
    EXPECT_TRUE(villager(board).stateMachine.is(NPC::IS_BOWING_STATE));
    board.wait(180);
    EXPECT_TRUE(villager(board).stateMachine.is(NPC::IS_STANDING_STATE));
    // One balloon is open 180 frames in, after the bow has ended, and by frame 270 none is left.
    EXPECT_EQ(openBalloons(board), 1);
    board.wait(90);
    EXPECT_EQ(openBalloons(board), 0);
}

TEST(Villagers, TheChickenStrollsInWholeTilesAndNeverLeavesItsPen) {
    Board board({"@####", "#...#", "#...#", "#####"}, {.markers = {characterAt("ChickenNPCScript1", 6, 7)}});
    const NPC& chicken = villager(board);
    std::set<std::pair<double, double>> rests;
    for (int frame = 0; frame < 6000; ++frame) {
        board.wait(1);
        // Resting places are kept in tiles. A stop between two tiles gives a fraction, which is
        // not among the whole numbers of the pen and fails the comparison below.
        if (chicken.stateMachine.is(NPC::IS_STANDING_STATE)) rests.emplace(chicken.xPos / 24, chicken.yPos / 24);
    }
    // Without this a chicken that never moved would pass, since its one resting place lies in the
    // pen.
    EXPECT_GT(rests.size(), 2U);
    const decltype(rests) pen{{5, 6}, {5, 7}, {6, 6}, {6, 7}, {7, 6}, {7, 7}};
    // std::ranges::includes needs both ranges sorted, which std::set guarantees.
    EXPECT_TRUE(std::ranges::includes(pen, rests));
}

TEST(Villagers, TheChickenClucksOnceAndRunsFromTheHero) {
    Board board({"@"}, {.markers = {characterAt("ChickenNPCScript1", 7, 9)}});
    const auto& chicken = villager<ChickenNPC>(board);
    board.hero().placeAt(chicken.xPos, chicken.yPos);
    board.wait(6);
    // Adding the two speeds makes the check hold whichever of the four ways it runs.
    EXPECT_EQ(std::abs(chicken.xVel + chicken.yVel), 2);
    EXPECT_EQ(board.timesHeard("chicken"), 1);

    board.hero().placeAt(72, 96);
    // The hero is far off at once, but the flag outlasts this by 30 frames and drops on the 31st.
    board.wait(30);
    EXPECT_TRUE(chicken.IS_HERO_CLOSE);
    board.wait(1);
    EXPECT_FALSE(chicken.IS_HERO_CLOSE);
}

TEST(Villagers, TheOldMansLeapEndsInATumble) {
    Board board({"@"}, {.markers = {characterAt("OldManNPCScript1", 8, 9)}});
    NPC& oldMan = villager(board);
    oldMan.stateMachine.setState(OldManNPC::IS_JUMPING_STATE);
    board.wait(52);
    // It started at y 216, so it is 16 pixels up at this point of the leap.
    EXPECT_NEAR(oldMan.yPos, 200, 0.1);
    board.wait(200);
    EXPECT_TRUE(oldMan.stateMachine.is(OldManNPC::IS_FALLING_STATE));
    // The leap and the tumble together carry it 54.75 pixels to the right of x 192.
    EXPECT_NEAR(oldMan.xPos, 246.75, 0.1);
}

}  // namespace
