/*
 * Keeps a fixed pool of bullets and runs the passes over it: movement, hits on enemies, walls and
 * the hero, and drawing. All but the drawing go through forEachLive(), which frees a slot in the
 * same pass that ends its shot, so a later pass does not meet a spent bullet.
 */
#include "entities/bullets/BulletsManager.h"

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "levels/Level.h"
#include "levels/items/PowerUpItems.h"

BulletsManager::BulletsManager(Level& owner) : bullets(bulletsAmount, owner), level(owner) {}

// The reference is to a pool slot that will be reused, so it should not be kept beyond the shot's
// life.
Bullet& BulletsManager::pushBullet(std::unique_ptr<RecipeSprite> sprite, double x, double y, int direction,
                                   double speed, double friction, double foo1, double foo2, double foo3, double foo4) {
    return bullets.take(std::move(sprite), x, y, direction, speed, friction, foo1, foo2, foo3, foo4);
}

Bullet& BulletsManager::pushBackBullet(std::unique_ptr<RecipeSprite> sprite, double x, double y, int direction,
                                       double speed, double friction, double foo1, double foo2, double foo3,
                                       double foo4) {
    Bullet& bullet = pushBullet(std::move(sprite), x, y, direction, speed, friction, foo1, foo2, foo3, foo4);
    // Index 0 puts the sprite behind the world's other children.
    Utils::world->addChildAt(*bullet.sprite, 0);
    return bullet;
}

template <typename Pass>
void BulletsManager::forEachLive(Pass step) {
    for (Bullet& bullet : bullets) {
        if (!bullet.sprite) continue;
        if (bullet.isCollidingWithEntities()) step(bullet);
        // Tested after the step, so that a shot ended by it is freed at once; one that was already
        // dead is freed without a step.
        if (bullet.dead) bullet.removeSprite();
    }
}

void BulletsManager::update() {
    forEachLive([](Bullet& bullet) { bullet.update(); });
}

void BulletsManager::bulletsToEnemiesCollisionDetection() {
    forEachLive([this](Bullet& bullet) {
        if (!bullet.IS_HERO_BULLET) return;
        for (const auto& enemy : level.enemiesManager->enemies) {
            if (!enemy || !enemy->bulletToEnemyCollisionDetection(bullet)) continue;
            enemy->bulletToEnemyCollision(bullet);
            bullet.impact();
            // A shot is spent on the first enemy in list order that it meets, even if it overlaps
            // several.
            return;
        }
    });
}

void BulletsManager::bulletsToLevelCollisionDetection() {
    forEachLive([](Bullet& bullet) { bullet.bulletToLevelCollisionDetection(); });
}

void BulletsManager::bulletsToHeroCollisionDetection() {
    Hero& hero = *level.hero;
    const bool fireproof = hero.getPowerUp() == PowerUpItems::ITEM_LUCK_STATS_7;
    bool alreadyHit = false;
    forEachLive([&](Bullet& bullet) {
        // At most one bullet hits the hero per pass. The others, like fire against a fireproof
        // hero, are not used up and fly on.
        if (alreadyHit || bullet.IS_HERO_BULLET || (fireproof && bullet.isFireBullet())) return;
        if (!hero.bulletToHeroCollisionDetection(bullet)) return;
        hero.bulletToHeroCollision(bullet);
        bullet.impact();
        alreadyHit = true;
    });
}

void BulletsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Bullet& bullet : bullets) {
        if (bullet.sprite) bullet.updateScreenPosition(camera);
    }
}
