/*
 * Walks the hero past info tiles in a small market and counts the speech balloons on the HUD.
 * market() supplies the same stall to two tests, and the last test does without keeper and slots.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Utils.h"
#include "interfaces/Hud.h"
#include "levels/items/PowerUpItems.h"
#include "support/Board.h"

namespace {

/// Info tiles in front of a stocked slot, on column 5, and an empty one, on column 8.
BoardSetup market() {
    return {.markers = {markerAt("InfoScript", 5, 8), markerAt("InfoScript", 8, 8),
                        markerAt("MarketItemScript1", 5, 7, "slot_0"), markerAt("MarketItemScript1", 8, 7, "slot_1"),
                        characterAt("ShopNPCScript1", 7, 5)},
            .row = 8,
            .prepare = [] {
                Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_0) = PowerUpItems::ITEM_HEALTH_1;
                Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_1) = 0;
            }};
}

// Closed dialogs can remain in the list as null, so only the entries that still exist are counted.
auto openBalloons(Board& board) {
    return std::ranges::count_if(board.level().hud->dialogsManager.dialogs,
                                 [](const auto& dialog) { return dialog != nullptr; });
}

TEST(InfoTile, KeeperDescribesTheNearestOfferWhileTheHeroStandsThere) {
    Board board({"@......"}, market());
    board.play("r.....");
    EXPECT_EQ(openBalloons(board), 1);
    // On column 6, between the two info tiles, the balloon has to close again.
    board.play("r.....");
    EXPECT_EQ(openBalloons(board), 0);
    // Column 8 has an info tile too, but its slot holds 0, so the keeper has nothing to describe.
    board.play("rr.");
    EXPECT_EQ(openBalloons(board), 0) << "an empty slot";
}

TEST(InfoTile, SaysNothingToAHeroWalkingBy) {
    Board board({"@......"}, market());
    board.play("rr");
    // Stricter than a count of open balloons: not even a closed one may have been added on the
    // way.
    EXPECT_TRUE(board.level().hud->dialogsManager.dialogs.empty());
}

TEST(InfoTile, SaysNothingWithoutAMarket) {
    Board board({"@."}, {.markers = {markerAt("InfoScript", 5, 5)}});
    board.play("r.l");
    EXPECT_EQ(openBalloons(board), 0);
}

}  // namespace
