#pragma once

#include <memory>

#include "entities/bullets/Bullet.h"
#include "game_utils/RingPool.h"

/// The level's fixed pool of projectiles and their collision passes.
class BulletsManager {
public:
    static constexpr int bulletsAmount = 256;

    explicit BulletsManager(Level& owner);

    /// Takes the next slot, even if it is still in use.
    Bullet& pushBullet(std::unique_ptr<RecipeSprite> sprite, double x, double y, int direction, double speed,
                       double friction, double foo1 = 0, double foo2 = 0, double foo3 = 0, double foo4 = 0);
    /// The same, behind everything else on the world layer.
    Bullet& pushBackBullet(std::unique_ptr<RecipeSprite> sprite, double x, double y, int direction, double speed,
                           double friction, double foo1 = 0, double foo2 = 0, double foo3 = 0, double foo4 = 0);

    void update();
    void bulletsToEnemiesCollisionDetection();
    void bulletsToLevelCollisionDetection();
    void bulletsToHeroCollisionDetection();
    void updateScreenPositions(const ScreenCamera& camera);

    /// A bullet without a sprite is a free slot.
    RingPool<Bullet> bullets;

private:
    /// Runs `step` on every bullet in flight and frees those that it ends.
    template <typename Pass>
    void forEachLive(Pass step);

    Level& level;
};
