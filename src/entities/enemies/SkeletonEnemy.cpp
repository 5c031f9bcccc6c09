/*
 * A stalker whose stalk() hands over to the ambush while it is underground. At a wall it turns
 * across its line of travel toward the hero's side, or straight back if that tile is not free.
 */
#include "entities/enemies/SkeletonEnemy.h"

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"

namespace {

constexpr int kStandFrames = 61;
constexpr int kRiseFrames = 90;
constexpr int kQuickTurnFrames = 5;

}  // namespace

SkeletonEnemy::SkeletonEnemy(Level& owner, double x, double y, int direction, Ambush::Threshold threshold)
    : StalkerEnemy(owner, x, y, direction, EnemyTable::SkeletonEnemy),
      ambush(*this, threshold, Ambush::Lair::kSkullBlock, kRiseFrames) {
    // Replaces the stalker's default of 121 frames.
    standFrames = kStandFrames;
}

void SkeletonEnemy::stalk() {
    if (ambush.isUnderground()) {
        ambush.update();
    } else {
        StalkerEnemy::stalk();
    }
    ++last_turn_counter;
}

void SkeletonEnemy::chooseDirection() {
    const Hero& hero = *level.hero;
    // Moving vertically it compares columns, moving horizontally it compares rows; level with the
    // hero it takes RIGHT or DOWN.
    const int towardHero = isVerDirection(DIRECTION) ? (hero.getMidXPos() < getMidXPos() ? LEFT : RIGHT)
                                                     : (hero.getMidYPos() < getMidYPos() ? UP : DOWN);
    changeDirection(isFreeToward(towardHero) ? towardHero : getOppositeDirection());

    // Two walls in quick succession would keep it between the board and the hero for good.
    if (last_turn_counter < kQuickTurnFrames) changeDirection(Utils::RandomIndex(4) + 1);
    // Walls fewer than 5 frames apart count as quick. The field starts at 100, so the first wall
    // does not.
    last_turn_counter = 0;
}
