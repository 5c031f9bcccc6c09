/*
 * A shooter with a water bullet that fires only when it sees the hero and the hero is at the
 * board's edge.
 */
#include "entities/enemies/KappaEnemy.h"

#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/LevelData.h"

KappaEnemy::KappaEnemy(Level& owner, double x, double y, int direction)
    : ShooterEnemy(owner, x, y, direction, EnemyTable::KappaEnemy,
                   {.bullet = SpriteKind::EnemyWaterBulletSprite,
                    .sound = "water_bullet",
                    .heardFromAfar = true,
                    .frames = 78}) {}

// The limits themselves count as outside: a hero on column SX_LIMIT qualifies, one column further
// in does not unless its row does.
bool KappaEnemy::isHeroOutsideArea() const {
    const int column = level.hero->getTileMidX();
    const int row = level.hero->getTileMidY();
    return column <= LevelData::SX_LIMIT || column >= LevelData::DX_LIMIT || row <= LevelData::TOP_LIMIT ||
           row >= LevelData::BOTTOM_LIMIT;
}
