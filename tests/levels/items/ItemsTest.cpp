/*
 * Plays small boards to pin down coins, pages, market stalls and power-up draws. Coin tests reach
 * the ItemsManager through itemsOf, place or queue coins, then step frames or play moves before
 * reading counts and positions. Board pictures start at column 4, row 5 and tiles are 24 pixels
 * wide, so the hero of a one-character picture stands at 96, 120. The held item and the stall's
 * stock are global Utils variables, which the tests set directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "Utils.h"
#include "game_utils/SaveManager.h"
#include "levels/LevelData.h"
#include "levels/items/ItemsManager.h"
#include "levels/items/MarketItem.h"
#include "levels/items/PageItem.h"
#include "levels/items/PowerUpItems.h"
#include "sprites/GameSprite.h"
#include "support/Board.h"

namespace {

using Spots = std::vector<std::pair<double, double>>;

ItemsManager& itemsOf(Board& board) {
    return *board.level().itemsManager;
}

int& heldPowerUp() {
    return Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX);
}

Spots spotsOf(Board& board) {
    Spots spots;
    for (const auto& item : itemsOf(board).items) {
        // Slots in items may be null, and only filled ones have a position.
        if (item) spots.emplace_back(item->xPos, item->yPos);
    }
    return spots;
}

/// Makes every coin try this one tile.
void confineCoinsTo(Board& board, int column, int row) {
    board.level().levelData->INNER_AREA = {column * 24.0, row * 24.0, 24, 24};
}

// The stock is captured by value because the lambda runs after this function has returned.
BoardSetup marketAt(int column, int stock) {
    return {.markers = {markerAt("MarketItemScript1", column, 5, "slot_1")},
            .prepare = [stock] { Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_1) = stock; }};
}

TEST(Coins, CountOnceWhetherWalkedOverOrPushedOver) {
    for (const char* row : {"@....", "@c..."}) {
        Board board{row};
        itemsOf(board).createCoinAt(6 * 24, 120);
        // The coin is at column 6, two tiles from the hero. A crate at column 5 reaches it after
        // one push; without the crate the hero needs two steps.
        board.play(row[1] == 'c' ? "r" : "rr");
        EXPECT_EQ(Utils::PlayerCoins, 1) << row;
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_PLAYER_POINTS), 10);
        EXPECT_EQ(itemsOf(board).getItemsAlive(), 0);
    }
}

TEST(Coins, BounceTwiceThenVanishUnpaidUnderASolidTile) {
    Board board{"@.#"};
    itemsOf(board).createCoinAt(6 * 24, 120);
    board.wait(28);
    EXPECT_EQ(itemsOf(board).getItemsAlive(), 1);
    board.wait(2);
    EXPECT_EQ(itemsOf(board).getItemsAlive(), 0);
    EXPECT_EQ(Utils::PlayerCoins, 0);
}

TEST(Coins, WaitForTheIntroThenComeOneAFrame) {
    Board board({"@"}, {.skipIntro = false});
    itemsOf(board).spawnAction(ItemsManager::ACTION_SPAWN, nullptr, 3);
    board.waitUntil([&] { return board.level().isPlaying(); });
    EXPECT_LE(itemsOf(board).getItemsAlive(), 1);
    board.wait(30);
    EXPECT_EQ(itemsOf(board).getItemsAlive(), 3);
}

TEST(Coins, KeepOffTheHeroBlocksSpikesAndStalls) {
    Board board({"@#^."}, marketAt(7, 0));
    itemsOf(board).spawnCoin();
    for (int column = 4; column <= 7; ++column) {
        confineCoinsTo(board, column, 5);
        board.wait(1);
        // Still 1, because a refused coin stays queued for a later try. Columns 4 to 7 hold the
        // hero, a rock, spikes and an empty stall.
        EXPECT_EQ(itemsOf(board).COINS_TO_SPAWN, 1) << "column " << column;
    }
}

TEST(Coins, ShareATileUpToFour) {
    Board board{"@"};
    confineCoinsTo(board, 5, 6);
    itemsOf(board).COINS_TO_SPAWN = 5;
    board.wait(2);
    // The tile starts at 120, 144. Two coins share it on a diagonal; four form a two by two grid,
    // and the fifth request stays queued.
    EXPECT_EQ(spotsOf(board), (Spots{{116, 139}, {124, 147}}));
    board.wait(3);
    EXPECT_EQ(spotsOf(board), (Spots{{115, 139}, {125, 139}, {115, 147}, {125, 147}}));
    EXPECT_EQ(itemsOf(board).COINS_TO_SPAWN, 1);
}

TEST(Coins, StackingDoesNotReviveOneJustCollected) {
    Board board{"@"};
    confineCoinsTo(board, 5, 6);
    itemsOf(board).createCoinAt(120, 144);
    itemsOf(board).items.front()->collected();
    itemsOf(board).spawnCoin();
    board.wait(1);
    EXPECT_EQ(spotsOf(board), (Spots{{120, 144}}));
}

TEST(Coins, FallFromPotsByLuckAndPowerUp) {
    for (const auto& [held, percent] :
         {std::pair{0, 50}, {PowerUpItems::ITEM_LUCK_STATS_14, 70}, {PowerUpItems::ITEM_LUCK_STATS_15, 100}}) {
        Board board{"@"};
        heldPowerUp() = held;
        for (int pot = 0; pot < 1000; ++pot) itemsOf(board).spawnAction(ItemsManager::ACTION_POT_BROKEN, &board.hero());
        // For 1000 pots at 50 percent the standard deviation is about 16 coins, so 45 is nearly
        // three of them.
        EXPECT_NEAR(itemsOf(board).getItemsAlive(), percent * 10, 45) << "holding " << held;
    }
}

TEST(Coins, BlinkAwayInThreeSecondsWhenSentOff) {
    Board board{"@"};
    itemsOf(board).createCoinAt(168, 168);
    itemsOf(board).setBonus();
    board.wait(179);
    EXPECT_EQ(itemsOf(board).getItemsAlive(), 1);
    board.wait(1);
    EXPECT_EQ(itemsOf(board).getItemsAlive(), 0);
}

TEST(Pages, AreStoredAtOnceAndLeaveTheBestStepCountsAlone) {
    Board board{"@"};
    const auto bestSteps = Utils::Slot.levelTime;
    // Makes the next coin created a page; the cast below throws if it is not one. It is placed on
    // the hero's own tile, so it is picked up on the next frame.
    Utils::Variable(GameSlot::VARIABLE_PAGE_SPAWN) = 7500;
    itemsOf(board).createCoinAt(96, 120);
    const int page = dynamic_cast<const PageItem&>(*itemsOf(board).items.front()).PAGE_INDEX;
    board.wait(1);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_PAGE_SPAWN), 0);
    EXPECT_EQ(Utils::Slot.levelTime, bestSteps);

    board.relaunch();
    EXPECT_EQ(Utils::Slot.levelItems.at(page), 1);
    EXPECT_EQ(Utils::Slot.levelTime, bestSteps);
}

TEST(Market, SwapsOnceForEachVisit) {
    Board board({"@..."}, marketAt(5, 48));
    const Item& slot = *itemsOf(board).items.front();
    heldPowerUp() = 20;
    // The two idle beats leave the hero on the stall, where a second swap would hand 20 straight
    // back.
    board.play("r..");
    EXPECT_EQ(heldPowerUp(), 48);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_1), 20);
    EXPECT_FALSE(slot.sprite->visible);

    board.play("rr");
    EXPECT_TRUE(slot.sprite->visible);
    EXPECT_EQ(slot.sprite->gfxHandleClip().frame, 20);
    board.play("ll");
    EXPECT_EQ(heldPowerUp(), 20);
}

TEST(Market, AnEmptySlotIsUnseenAndTakesNothing) {
    Board board({"@..."}, marketAt(5, 0));
    heldPowerUp() = 20;
    board.play("rr");
    EXPECT_EQ(heldPowerUp(), 20);
    EXPECT_FALSE(itemsOf(board).items.front()->sprite->visible);
}

TEST(Market, ARareItemGleamsForEightFramesAtATime) {
    Board board{"@"};
    Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_0) = 55;
    MarketItem slot(board.level(), 168, 168, 0);
    std::vector<int> runs{0};  // Gleaming and dull by turns.
    while (runs.size() < 5) {
        slot.update();
        // An odd number of runs means the current one should gleam. When the filter disagrees, a
        // new run begins, so the loop ends with the fifth run one frame old, hence the final 1.
        if (slot.sprite->filter.has_value() != (runs.size() % 2 == 1)) runs.push_back(0);
        ++runs.back();
    }
    EXPECT_EQ(runs, (std::vector{8, 100, 8, 5, 1}));
}

TEST(Market, AChestBarsTheWayUntilItHasRattledOpen) {
    Board board{"@..."};
    Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_0) = 30;
    itemsOf(board).items.push_back(std::make_unique<MarketItem>(board.level(), 120, 120, 0, true));
    board.hold(Entity::RIGHT);
    itemsOf(board).openChestRequest();
    board.wait(35);
    // The chest's tile starts at 120 and the hero at 96, so he has barely moved while it stays
    // shut.
    EXPECT_LT(board.hero().xPos, 101);
    EXPECT_EQ(board.timesHeard("chest"), 0);
    board.wait(20);
    EXPECT_EQ(board.timesHeard("chest"), 1);
    EXPECT_EQ(heldPowerUp(), 30);
}

TEST(PowerUps, EveryIdCanBeDrawnAndOnlyAtItsOwnRarity) {
    std::set<int> drawn;
    for (int draw = 0; draw < 600; ++draw) {
        const bool rare = draw % 2 == 0;
        for (const int id : {PowerUpItems::GetRandomHealthItem(rare), PowerUpItems::GetRandomAttackItem(rare),
                             PowerUpItems::GetRandomLuckyItem(rare)}) {
            // Even draws ask for rare items and odd ones for common, giving each pool 300 tries to
            // show its ids.
            ASSERT_EQ(PowerUpItems::IsRare(id), rare) << id;
            drawn.insert(id);
        }
    }
    EXPECT_EQ(drawn.size(), 52U);
    EXPECT_FALSE(PowerUpItems::IsRare(0));
}

}  // namespace
