#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

class Enemy;
class Level;
class ScreenCamera;
struct GenericScript;

/// Owns the enemies of one attempt: builds them from the map, runs them and lets them hurt the hero.
class EnemiesManager {
public:
    explicit EnemiesManager(Level& owner);
    ~EnemiesManager();

    void init();
    /// The intro is over: the enemies set off.
    void startLevel();
    void update();
    void updateFreeze();
    void enemiesToHeroCollisionDetection();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Null for a type code that names no kind.
    std::unique_ptr<Enemy> createEnemy(const GenericScript& record) const;
    /// Puts one more enemy into play, at the end of the list.
    template <typename Kind>
    Kind& add(double x, double y, int direction) {
        auto enemy = std::make_unique<Kind>(level, x, y, direction);
        Kind& added = *enemy;
        enemies.push_back(std::move(enemy));
        return added;
    }

    template <typename Test>
    bool anyEnemy(Test test) const {
        for (const auto& enemy : enemies) {
            if (enemy && test(*enemy)) return true;
        }
        return false;
    }
    /// Counts hidden, squished and dying enemies too.
    int getEnemiesAlive(bool includeHurryUp = false) const;
    bool hasBoss() const;
    double getBossEnergyAmount() const;
    /// A spawn area that no enemy occupies, if one is found in a few tries.
    std::optional<platform::Rect> getSpawnPosition() const;

    void createHurryUpEnemy(bool isFollowingHero = false);
    /// Sends the hurry-up ghosts away.
    void resetHurryUp();

    void freezeEnemies();
    void setEnemiesVanishing();
    void setAllMinionsStunnedDead();
    void setRandomMinionsDead(int amount);
    void setAllDead();

    /// In order of creation; the slot of a destroyed enemy stays empty.
    std::vector<std::unique_ptr<Enemy>> enemies;
    std::vector<platform::Rect> spawn_enemy_positions;
    double FREEZE_SPEED_MULT = 1;  ///< 0 while the enemies are frozen.
    double ENEMY_SPEED_MULT = 1;   ///< Below 1 while the hero holds a power-up that slows them.

private:
    template <typename Visit>
    void forEachEnemy(Visit visit) const;

    void updateSpeedMultipliers();
    void updateHurryUpTimer();
    void updateEnemies();

    Level& level;
    int summon_hurry_up_counter = 0;
    int freeze_enemies_counter_1 = 0;
};
