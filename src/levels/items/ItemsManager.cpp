/*
 * Owns the items of a level and decides when and where coins appear. Most rewards only raise
 * COINS_TO_SPAWN, from which update() brings out at most one coin a frame on a random open tile; a
 * broken pot drops its coin on the spot. Either way createCoinAt() may turn the coin into a page.
 * Removed items leave empty slots, and a shared clock keeps the blinking ones in step.
 */
#include "levels/items/ItemsManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/ScriptsManager.h"
#include "levels/cameras/GameCamera.h"
#include "levels/items/CoinItem.h"
#include "levels/items/MarketItem.h"
#include "levels/items/PageItem.h"
#include "levels/items/PowerUpItems.h"
#include "platform/runtime/Chance.h"

namespace {

using platform::chance;
using platform::Point;

constexpr int kBlinkFrames = 3;
constexpr int kCountdownFrames = 180;
constexpr int kPageOdds = 7500;
constexpr int kBossCoins = 50;

/// How one to four coins share a tile, oldest first.
constexpr std::size_t kMostCoinsOnTile = 4;
// The row is the number of coins already on the tile, so row 2 holds the places for two old coins
// and a new one.
constexpr std::array<std::array<Point, kMostCoinsOnTile>, kMostCoinsOnTile> kCoinLayouts{{
    {{{0, 0}}},
    {{{-4, -5}, {4, 3}}},
    {{{-5, -5}, {5, -5}, {0, 3}}},
    {{{-5, -5}, {5, -5}, {-5, 3}, {5, 3}}},
}};

// Each point of luck adds 10 to the base: with ITEM_LUCK_STATS_15 and a luck of 1 this is 100, and
// a pot is certain to give a coin.
double potCoinPercent(const Hero& hero) {
    const int held = hero.getPowerUp();
    const int base = held == PowerUpItems::ITEM_LUCK_STATS_14 ? 60 : held == PowerUpItems::ITEM_LUCK_STATS_15 ? 90 : 40;
    return base + 10 * hero.getLuck();
}

// The sure part doubles with each enemy and the random part grows fivefold with each point of
// luck. Two enemies give 4 or 5 coins at luck 0, and 4 plus 1 to 6 at luck 1.
int coinsForSquishing(int enemies, const Hero& hero) {
    const int windfall = toInt(std::pow(5, hero.getLuck()));
    return toInt(std::pow(2, enemies)) + toInt(0.25 * windfall + chance() * windfall);
}

Point cornerOf(int column, int row) {
    return {static_cast<double>(column * Utils::TILE_WIDTH), static_cast<double>(row * Utils::TILE_HEIGHT)};
}

bool isOnTile(const Entity& entity, int column, int row) {
    return entity.getTileMidX() == column && entity.getTileMidY() == row;
}

}  // namespace

ItemsManager::ItemsManager(Level& owner) : level(owner) {}

void ItemsManager::init() {
    for (const GenericScript& slot : level.scriptsManager->levelItems) {
        items.push_back(std::make_unique<MarketItem>(level, slot.x, slot.y, toInt(slot.width)));
    }
}

// The visitor must not add items, since growing the vector would invalidate this loop.
template <typename Visit>
void ItemsManager::forEachItem(Visit visit) {
    for (const auto& item : items) {
        if (item) visit(*item);
    }
}

void ItemsManager::update() {
    tickBlinkClock();
    // Spawning appends to `items`, so it has to come before the loop that walks the vector.
    updateItemsSpawn();
    for (auto& item : items) {
        if (!item) continue;
        item->update();
        // Runs after the item's own update, so an item collected here stays in its collected state
        // until the next frame.
        item->checkEntitiesCollision();
        if (item->dead) item.reset();
    }
    tickCountdown();
}

void ItemsManager::updateFreeze() {
    // Only the shared flag goes on changing: no item is updated, no coin spawns and the countdown
    // stands still.
    tickBlinkClock();
}

void ItemsManager::updateScreenPositions(const ScreenCamera& camera) {
    forEachItem([&](Item& item) { item.updateScreenPosition(camera); });
}

void ItemsManager::tickBlinkClock() {
    if (++disappear_counter_1 < kBlinkFrames) return;
    disappear_counter_1 = 0;
    isDisappearingItemVisible = !isDisappearingItemVisible;
}

void ItemsManager::tickCountdown() {
    if (disappear_global_counter == kNoCountdown || Utils::IS_BONUS) return;
    // A countdown that starts from 0 runs out on its 181st tick. Items still blinking then end in
    // the next update.
    if (++disappear_global_counter <= kCountdownFrames) return;
    forEachItem([](Item& item) { item.setLevelCompleteCounter(); });
    resetLevelCompleteCounter();
}

void ItemsManager::updateItemsSpawn() {
    if (COINS_TO_SPAWN <= 0 || !level.isPlaying()) return;
    const std::optional<Point> spot = getRandomSpawnPosition();
    // A failed try leaves COINS_TO_SPAWN as it was, so the coin is delayed and not lost.
    if (!spot) return;
    --COINS_TO_SPAWN;
    createCoinAt(spot->x, spot->y);
}

// One try a frame and no search: a crowded board just makes the coin come later.
std::optional<Point> ItemsManager::getRandomSpawnPosition() {
    const platform::Rect& area = level.levelData->INNER_AREA;
    const int column = Entity::tileOf(area.x + chance() * area.width);
    const int row = Entity::tileOf(area.y + chance() * area.height);
    // The tile is checked first because makeRoomOnTile() moves the coins it finds.
    return isTileOpenForCoins(column, row) ? makeRoomOnTile(column, row) : std::nullopt;
}

bool ItemsManager::isTileOpenForCoins(int column, int row) const {
    const LevelData& grid = *level.levelData;
    return level.camera->getCameraRect().contains(cornerOf(column, row)) &&
           grid.getTileValueAt(column, row) != LevelData::TILE_SOLID &&
           grid.getSpecialTileValueAt(column, row) != LevelData::SPECIAL_SPIKES && !isOnTile(*level.hero, column, row);
}

// Returns the place for one more coin and spreads the coins already there to match, or returns
// nothing if the tile is full or holds some other kind of item. With two coins on the tile, they
// move to (-5, -5) and (5, -5) from its corner and the new one gets (0, 3).
std::optional<Point> ItemsManager::makeRoomOnTile(int column, int row) {
    // One place fewer than the layout allows, as the last belongs to the new coin.
    std::array<Item*, kMostCoinsOnTile - 1> coins{};
    std::size_t count = 0;
    for (const auto& item : items) {
        // A collected coin lingers for a frame. Bouncing it in again would let it be collected twice.
        if (!item || item->isCollected() || !isOnTile(*item, column, row)) continue;
        if (count == coins.size() || !dynamic_cast<const CoinItem*>(item.get())) return std::nullopt;
        coins[count++] = item.get();
    }

    const Point corner = cornerOf(column, row);
    const auto spot = [&](std::size_t index) {
        const Point offset = kCoinLayouts[count][index];
        return Point{corner.x + offset.x, corner.y + offset.y};
    };
    // Coins move only after the whole scan has succeeded, so a refused tile is left untouched. All
    // of them hop in again along with the new one.
    for (std::size_t i = 0; i < count; ++i) {
        coins[i]->resetDisappearCounter();
        coins[i]->xPos = spot(i).x;
        coins[i]->yPos = spot(i).y;
    }
    return spot(count);
}

void ItemsManager::createCoinAt(double x, double y) {
    int& pageChance = Utils::Variable(GameSlot::VARIABLE_PAGE_SPAWN);
    // The stored value is the chance in 7500: at 75, one coin in a hundred becomes a page. Each
    // page sets it to 0, at which no page can come until it is raised again.
    if (toInt(chance() * kPageOdds) < pageChance) {
        pageChance = 0;
        items.push_back(std::make_unique<PageItem>(level, x, y));
    } else {
        items.push_back(std::make_unique<CoinItem>(level, x, y));
    }
}

// Only a broken pot reads `entity`, which must not be null there. The meaning of `data1` depends
// on the action: a number of enemies, an exponent or a plain number of coins.
void ItemsManager::spawnAction(SpawnAction action, const Entity* entity, int data1) {
    switch (action) {
        case ACTION_POT_BROKEN:
            if (chance() * 100 < potCoinPercent(*level.hero)) createCoinAt(entity->xPos, entity->yPos);
            break;
        case ACTION_ENEMIES_SQUISHED:
            COINS_TO_SPAWN += coinsForSquishing(data1, *level.hero);
            break;
        case ACTION_STAR_BLOCKS_ALIGNED:
            // Grows by powers of four: 2 gives 16 coins, 3 gives 64.
            COINS_TO_SPAWN += toInt(std::pow(4, data1));
            break;
        case ACTION_HERO_DIED:
            break;
        case ACTION_SPAWN:
            COINS_TO_SPAWN += data1;
            break;
        case ACTION_BOSS_DEFEATED:
            SoundSystem::PlaySound("stars");
            COINS_TO_SPAWN += kBossCoins;
            break;
    }
}

void ItemsManager::openChestRequest() {
    forEachItem([](Item& item) {
        if (auto* slot = dynamic_cast<MarketItem*>(&item)) slot->openChestRequest();
    });
}

void ItemsManager::setAllDead() {
    // Only marks the items; their slots are emptied by the next update().
    forEachItem([](Item& item) { item.dead = true; });
}

void ItemsManager::setBonus() {
    resetLevelCompleteCounter();
    forEachItem([](Item& item) { item.setDisappear(); });
}

int ItemsManager::getItemsAlive() const {
    // Counts the filled slots, so market items and items marked dead but not yet removed are
    // included.
    return static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return item != nullptr; }));
}
