/*
 * Moves ahead at constant speed and leaves a fire trace behind at each change of tile.
 */
#include "entities/enemies/FireEnemy.h"

#include "entities/bullets/BulletsManager.h"
#include "levels/Level.h"
#include "sprites/RecipeSprite.h"

FireEnemy::FireEnemy(Level& owner, double x, double y, int direction, Ambush::Threshold threshold)
    : BouncerEnemy(owner, x, y, direction, EnemyTable::FireEnemy, threshold) {}

void FireEnemy::walk() {
    setVelocityAhead(speed);

    // Read before noteNewTile(), so the fire lands on the tile left, not the one entered.
    const platform::Point left = centreOfTile(last_tile_x, last_tile_y);
    if (!noteNewTile()) return;
    level.bulletsManager->pushBackBullet(makeSprite(SpriteKind::FireTraceBulletSprite), left.x, left.y, 0, 0, 0);
}
