#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "levels/items/Item.h"

/// Owns the level's collectibles, and pays out the coins that it owes one at a time on free tiles in view.
class ItemsManager {
public:
    enum SpawnAction {
        ACTION_POT_BROKEN,
        ACTION_ENEMIES_SQUISHED,
        ACTION_STAR_BLOCKS_ALIGNED,
        ACTION_HERO_DIED,
        ACTION_SPAWN,
        ACTION_BOSS_DEFEATED,
    };

    explicit ItemsManager(Level& owner);

    /// Builds the map's market slots.
    void init();
    void update();
    void updateFreeze();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Owes the player one more coin.
    void spawnCoin() { ++COINS_TO_SPAWN; }
    /// Turns an event into coins. `ACTION_POT_BROKEN` needs the broken block as `entity`.
    void spawnAction(SpawnAction action, const Entity* entity = nullptr, int data1 = 0);
    /// Drops a coin, or by rare luck a book page, with its cell at (x, y).
    void createCoinAt(double x, double y);

    void openChestRequest();
    void setAllDead();
    /// Makes every loose item start to blink away.
    void setBonus();
    /// In three seconds, removes the items that are blinking by then.
    void setLevelCompleteCounter() { disappear_global_counter = 0; }
    void resetLevelCompleteCounter() { disappear_global_counter = kNoCountdown; }
    int getItemsAlive() const;

    /// In order of creation; a removed item leaves a null.
    std::vector<std::unique_ptr<Item>> items;
    int COINS_TO_SPAWN = 0;
    bool isDisappearingItemVisible = true;

private:
    static constexpr int kNoCountdown = -1;

    template <typename Visit>
    void forEachItem(Visit visit);
    void tickBlinkClock();
    void tickCountdown();
    void updateItemsSpawn();
    std::optional<platform::Point> getRandomSpawnPosition();
    bool isTileOpenForCoins(int column, int row) const;
    std::optional<platform::Point> makeRoomOnTile(int column, int row);

    Level& level;
    int disappear_counter_1 = 0;
    int disappear_global_counter = kNoCountdown;
};
