/*
 * Looks up the blocks on and just around the blanket and adds the food it accepts to the
 * level-wide FOODS_ON_CLOTH. The lookup covers the tiles within reach of the blanket's centre, and
 * holds() then makes the exact choice. Blankets share that counter, so this code only adds to it
 * and never resets it.
 */
#include "levels/collisions/LevelCompleteCollision.h"

#include "Utils.h"
#include "levels/Level.h"
#include "levels/blocks/Block.h"
#include "levels/collisions/CollisionsManager.h"
#include "sprites/SpriteKind.h"

namespace {
constexpr double kCatchDistance = 2;  // Food that is still being pushed counts from this near.
}

LevelCompleteCollision::LevelCompleteCollision(Level& owner, double x, double y) : Collision(owner, x, y) {
    layOn(*Utils::world, SpriteKind::LevelCompleteCollisionSprite);
}

void LevelCompleteCollision::checkEntitiesCollision() {
    const auto countFood = [this](const Block& block) {
        if (block.is(BlockKind::FoodBlock) && holds(block)) ++level.collisionsManager->FOODS_ON_CLOTH;
    };
    // One tile, unless the map has laid the blanket half way between tiles.
    const auto first = TriggerTile::at(getMidXPos() - kCatchDistance, getMidYPos() - kCatchDistance);
    // A centre on the border between two columns yields both, because 2 to its left and 2 to its
    // right lie in different tiles.
    const auto last = TriggerTile::at(getMidXPos() + kCatchDistance, getMidYPos() + kCatchDistance);
    for (int down = 0; down <= last.row - first.row; ++down) {
        for (int across = 0; across <= last.column - first.column; ++across) {
            blocks().forEach({first.column + across, first.row + down}, countFood);
        }
    }
}

bool LevelCompleteCollision::holds(const Block& food) const {
    // Food at rest counts by its tile alone. Moving food must be within 2 on both axes: offsets of
    // 2 and 1 count, 3 and 0 do not.
    if (food.isIdle()) return TriggerTile::at(food.getMidXPos(), food.getMidYPos()) == tile();
    return std::abs(food.xPos - xPos) <= kCatchDistance && std::abs(food.yPos - yPos) <= kCatchDistance;
}
