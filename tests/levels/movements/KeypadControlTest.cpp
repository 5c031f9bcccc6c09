/*
 * Feeds one finger position at a time to the keypad and checks both the angle it returns and
 * whether a hero already walking keeps walking.
 */
#include "levels/movements/KeypadControl.h"

#include <gtest/gtest.h>

#include <array>

#include "game_utils/Numbers.h"
#include "levels/movements/MovementsManager.h"
#include "support/Board.h"

namespace {

TEST(KeypadControl, OnlyAFingerOnTheArrowsKeepsTheHeroWalking) {
    // The refused points lie one pixel from accepted ones: y 545 gives an angle, 544 gives none.
    const std::pair<platform::Point, std::optional<double>> cases[] = {
        {{108, 545}, kPi / 2},
        {{215, 536}, 0},
        {{108, 544}, std::nullopt},  // Too near their centre.
        {{216, 536}, std::nullopt},  // On the fire button's side.
    };
    for (const auto& [finger, angle] : cases) {
        Board board({"@"}, {.options = {.width = 360, .height = 640}});
        board.hero().cutsceneWalk(Entity::DOWN);
        EXPECT_EQ(board.level().movementsManager->keypadControl->update(std::array{finger}), angle);
        EXPECT_EQ(board.hero().isIn(Hero::IS_WALKING_STATE), angle.has_value());
    }
}

}  // namespace
