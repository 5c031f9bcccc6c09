/*
 * Supplies the volley for the shooter and decides when to fire it: at a hero within two tiles
 * ahead, or once blindly.
 */
#include "entities/enemies/RedOniEnemy.h"

#include "Utils.h"

namespace {

constexpr int kStopsToBlindShot = 3;
constexpr int kSightRange = 2;

}  // namespace

RedOniEnemy::RedOniEnemy(Level& owner, double x, double y, int direction)
    : ShooterEnemy(
          owner, x, y, direction, EnemyTable::RedOniEnemy,
          {.bullet = SpriteKind::EnemyFireBulletSprite, .sound = "fire_bullet", .heardFromAfar = false, .frames = 138}),
      random_shoot_counter_1(Utils::RandomIndex(kStopsToBlindShot)) {}

void RedOniEnemy::standingAnimation() {
    ShooterEnemy::standingAnimation();
    ++random_shoot_counter_1;
}

bool RedOniEnemy::decideToShoot() {
    // The counter starts at 0, 1 or 2 and each stand adds one. A start of 2 reaches 3 on the first
    // stop, a start of 0 on the third.
    if (random_shot_done || random_shoot_counter_1 < kStopsToBlindShot) return isHeroInLine(DIRECTION, kSightRange);
    random_shot_done = true;
    return true;
}
