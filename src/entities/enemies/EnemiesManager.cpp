/*
 * Builds enemies from map records and drives them through a single list that also takes in those
 * added during play. A frame of `update` sets the speed multipliers, then handles the hurry-up
 * ghost, then moves the active enemies and destroys the dead ones. Destroyed enemies leave an
 * empty slot, as do records of an unknown type, so code that walks the list has to skip nulls. The
 * ghost's timer and its appeared flag live in `Utils::Variable`, while the freeze and summon
 * counters are kept here.
 */
#include "entities/enemies/EnemiesManager.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/enemies/BirdEnemy.h"
#include "entities/enemies/BoarEnemy.h"
#include "entities/enemies/BouncerEnemy.h"
#include "entities/enemies/DarumaDollEnemy.h"
#include "entities/enemies/FireEnemy.h"
#include "entities/enemies/HurryUpEnemy.h"
#include "entities/enemies/KappaEnemy.h"
#include "entities/enemies/KoiCarpEnemy.h"
#include "entities/enemies/LongNeckLadyEnemy.h"
#include "entities/enemies/MudEnemy.h"
#include "entities/enemies/OniEnemy.h"
#include "entities/enemies/PurpleGhostEnemy.h"
#include "entities/enemies/RedOniEnemy.h"
#include "entities/enemies/RockEnemy.h"
#include "entities/enemies/SkeletonEnemy.h"
#include "entities/enemies/StalkerEnemy.h"
#include "entities/enemies/WalkerEnemy.h"
#include "game_utils/Numbers.h"
#include "interfaces/Hud.h"
#include "levels/Level.h"
#include "levels/ScriptsManager.h"
#include "levels/items/PowerUpItems.h"
#include "levels/scripts/EnemyTypeCode.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr int kEnemyFreezeFrames = 540;
constexpr int kHurryUpFrames = 7200;
constexpr int kHurryUpBannerFrames = 120;
constexpr int kSummonFrames = 300;
constexpr double kHurryUpHeadStart = 32;
constexpr double kBossEnergy = 3;
constexpr double kWeakenedBossEnergy = 2;
constexpr int kSpawnTries = 20;
constexpr double kSpawnBoxSize = 16;

double slowDownBy(int powerUp) {
    switch (powerUp) {
        case PowerUpItems::ITEM_ATTACK_4:
            return 0.9;
        case PowerUpItems::ITEM_ATTACK_5:
            return 0.8;
        case PowerUpItems::ITEM_ATTACK_6:
            return 0.5;
        default:
            return 1;
    }
}

// Two of the power-ups roll the dice at each call, with a chance of 1 in 4 or 1 in 2, so asking
// twice can give different answers.
bool weakensBoss(int powerUp) {
    switch (powerUp) {
        case PowerUpItems::ITEM_ATTACK_7:
            return platform::chance() < 0.25;
        case PowerUpItems::ITEM_ATTACK_8:
            return platform::chance() < 0.5;
        default:
            return powerUp == PowerUpItems::ITEM_ATTACK_9;
    }
}

HurryUpEnemy* asHurryUpGhost(Enemy& enemy) {
    // The flag is tested first, which spares minions the cast. A ghost is found here only while
    // its `IS_MINION` is false.
    return enemy.IS_MINION ? nullptr : dynamic_cast<HurryUpEnemy*>(&enemy);
}

}  // namespace

EnemiesManager::EnemiesManager(Level& owner) : level(owner) {}

EnemiesManager::~EnemiesManager() = default;

template <typename Visit>
void EnemiesManager::forEachEnemy(Visit visit) const {
    // The size is read again at each step, so enemies added by a visit are visited too. Iterators
    // would not survive the list growing.
    for (std::size_t i = 0; i < enemies.size(); ++i) {  // NOLINT(modernize-loop-convert): a visit may add enemies.
        if (enemies[i]) visit(*enemies[i]);
    }
}

void EnemiesManager::init() {
    // A null from `createEnemy` is stored as well and simply counts as an empty slot.
    for (const GenericScript& record : level.scriptsManager->levelEnemies) enemies.push_back(createEnemy(record));
}

std::unique_ptr<Enemy> EnemiesManager::createEnemy(const GenericScript& record) const {
    const double x = record.x;
    const double y = record.y;
    // Records reuse their size fields: `width` holds the direction and, when `ai` is not 0,
    // `height` holds the ambush threshold. Width 2, height 48 and `ai` 1 thus mean direction 2 and
    // threshold 48. With `ai` 0 the threshold stays empty and the height is ignored.
    const int direction = toInt(record.width);
    Ambush::Threshold threshold;
    if (record.ai != 0) threshold = toInt(record.height);

    using enum EnemyTypeCode;
    switch (static_cast<EnemyTypeCode>(record.type)) {
        case Ghost:
            return std::make_unique<WalkerEnemy>(level, x, y, direction, EnemyTable::GhostEnemy);
        case Lamp:
            // A lamp gets no threshold, whatever its record says.
            return std::make_unique<BouncerEnemy>(level, x, y, direction, EnemyTable::LampEnemy, std::nullopt);
        case OneEyedGuy:
            return std::make_unique<StalkerEnemy>(level, x, y, direction, EnemyTable::OneEyedGuyEnemy);
        case DarumaDoll:
            return std::make_unique<DarumaDollEnemy>(level, x, y, direction);
        case Bamboo:
            return std::make_unique<BouncerEnemy>(level, x, y, direction, EnemyTable::BambooEnemy, threshold);
        case Boar:
            return std::make_unique<BoarEnemy>(level, x, y, direction);
        case Mud:
            return std::make_unique<MudEnemy>(level, x, y, direction);
        case KoiCarp:
            return std::make_unique<KoiCarpEnemy>(level, x, y, direction);
        case Kappa:
            return std::make_unique<KappaEnemy>(level, x, y, direction);
        case Skeleton:
            return std::make_unique<SkeletonEnemy>(level, x, y, direction, threshold);
        case Oni:
            return std::make_unique<OniEnemy>(level, x, y, direction);
        case PurpleGhost:
            return std::make_unique<PurpleGhostEnemy>(level, x, y, direction);
        case Rock:
            return std::make_unique<RockEnemy>(level, x, y, direction, threshold);
        case RedOni:
            return std::make_unique<RedOniEnemy>(level, x, y, direction);
        case Bird:
            return std::make_unique<BirdEnemy>(level, x, y, direction);
        // Both codes build the same class, and the type is not passed on, so the enemy cannot tell
        // which one it came from.
        case Wall:
        case LongNeckLady:
            return std::make_unique<LongNeckLadyEnemy>(level, x, y, direction);
        case Fire:
            return std::make_unique<FireEnemy>(level, x, y, direction, threshold);
    }
    // No default, so that the compiler names a code that has no case. A map may hold any number: no enemy for it.
    return nullptr;
}

void EnemiesManager::startLevel() {
    forEachEnemy([](Enemy& enemy) { enemy.startLevel(); });
}

void EnemiesManager::update() {
    // Goes first, so that the enemies moved below find this frame's multipliers.
    updateSpeedMultipliers();
    updateHurryUpTimer();
    updateEnemies();
}

void EnemiesManager::updateSpeedMultipliers() {
    // Worked out afresh each frame, so the slowdown ends as soon as the hero's power-up changes.
    ENEMY_SPEED_MULT = slowDownBy(level.hero->getPowerUp());
    // A freeze covers 540 of these updates, which bring the counter from 540 to 0. The one after
    // them restores the speed.
    if (freeze_enemies_counter_1 > 0) {
        --freeze_enemies_counter_1;
    } else {
        FREEZE_SPEED_MULT = 1;
    }
}

void EnemiesManager::updateHurryUpTimer() {
    int& time = Utils::Variable(GameSlot::VARIABLE_HURRY_UP_TIME);
    // While the tutorial variable is 0, the time is set back to its full 7200 each frame and never
    // runs out.
    if (Utils::Variable(GameSlot::VARIABLE_TUTORIAL) == 0) time = kHurryUpFrames;
    // The flag stops the timer after a ghost has been created, until `resetHurryUp` clears it.
    // Frames outside of play do not count toward the summoning either.
    if (Utils::Variable(GameSlot::VARIABLE_HURRY_UP_APPEARED) != 0 || !level.isPlaying() || !level.LEVEL_STARTED)
        return;

    // A time below zero counts as zero, so it still leads to the ghost.
    time = std::max(time, 0);
    if (time == 1) {
        SoundSystem::PlaySound("hurry");
        // The warning belongs to the frame in which the time is exactly 1. From 0 on, the ghost
        // takes another 300 frames of play to come.
        level.hud->showMessage("hurry up!", -1, kHurryUpBannerFrames, true, true, true);
    } else if (time == 0 && ++summon_hurry_up_counter >= kSummonFrames) {
        createHurryUpEnemy();
    }
}

void EnemiesManager::updateEnemies() {
    // By index: a daruma doll that splits adds to the list, and its halves move in this same frame.
    for (std::size_t i = 0; i < enemies.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Inactive enemies are passed over completely, so one that is marked dead stays in the
        // list until it is active again.
        if (!enemies[i] || !enemies[i]->active) continue;
        enemies[i]->update();
        // Emptying the slot instead of erasing it keeps the indices of the other enemies valid
        // during this loop.
        if (enemies[i]->dead) enemies[i].reset();
    }
}

void EnemiesManager::updateFreeze() {
    forEachEnemy([](Enemy& enemy) {
        if (enemy.active) enemy.updateFreeze();
    });
}

void EnemiesManager::enemiesToHeroCollisionDetection() {
    Hero& hero = *level.hero;
    // Tested once before the loop, so several enemies touching the hero in the same frame each
    // call `hurt`.
    if (!level.isPlaying() || !hero.isEnemyToHeroCollisionDetectionAllowed()) return;
    forEachEnemy([&hero](Enemy& enemy) {
        if (enemy.enemyToHeroCollisionDetection(hero)) hero.hurt(enemy.getMidXPos(), enemy.getMidYPos(), &enemy);
    });
}

void EnemiesManager::updateScreenPositions(const ScreenCamera& camera) {
    forEachEnemy([&camera](Enemy& enemy) { enemy.updateScreenPosition(camera); });
}

int EnemiesManager::getEnemiesAlive(bool includeHurryUp) const {
    int alive = 0;
    // Whatever still has a slot counts. A boss that is burning away is included until
    // `updateEnemies` destroys it.
    forEachEnemy([&](Enemy& enemy) {
        if (includeHurryUp || !asHurryUpGhost(enemy)) ++alive;
    });
    return alive;
}

bool EnemiesManager::hasBoss() const {
    return anyEnemy([](const Enemy& enemy) { return enemy.isBoss(); });
}

double EnemiesManager::getBossEnergyAmount() const {
    return weakensBoss(level.hero->getPowerUp()) ? kWeakenedBossEnergy : kBossEnergy;
}

std::optional<platform::Rect> EnemiesManager::getSpawnPosition() const {
    if (spawn_enemy_positions.empty()) return std::nullopt;
    for (int tries = 0; tries < kSpawnTries; ++tries) {
        // Areas are drawn at random and can repeat within the 20 tries, so an empty answer does
        // not prove that all of them are occupied.
        const platform::Rect& area = spawn_enemy_positions[Utils::RandomIndex(spawn_enemy_positions.size())];
        // Only a 16 by 16 box at the area's own x and y has to be free. For an area at 32, 48 that
        // is x from 32 to 48 and y from 48 to 64, whatever the area's size.
        const platform::Rect box{area.x, area.y, kSpawnBoxSize, kSpawnBoxSize};
        if (!anyEnemy([&box](const Enemy& enemy) { return enemy.getAABBPhysics().intersects(box); })) return area;
    }
    return std::nullopt;
}

void EnemiesManager::createHurryUpEnemy(bool isFollowingHero) {
    // The ghost starts 32 above the hero's current position and faces down.
    auto& ghost = add<HurryUpEnemy>(level.hero->xPos, level.hero->yPos - kHurryUpHeadStart, Entity::DOWN);
    if (isFollowingHero) ghost.stateMachine.setState(HurryUpEnemy::IS_FOLLOWING_HERO_STATE);
    // Set here and not in the timer, so that a ghost created by another caller also keeps the
    // timer from summoning a second one.
    Utils::Variable(GameSlot::VARIABLE_HURRY_UP_APPEARED) = 1;
}

void EnemiesManager::resetHurryUp() {
    forEachEnemy([](Enemy& enemy) {
        // The ghosts are just told to leave. They keep their slots until they are marked dead and
        // updated.
        if (HurryUpEnemy* ghost = asHurryUpGhost(enemy)) ghost->disappear();
    });
    Utils::Variable(GameSlot::VARIABLE_HURRY_UP_APPEARED) = 0;
}

void EnemiesManager::freezeEnemies() {
    // Freezing again during a freeze starts the 540 frames over and does not add to them.
    freeze_enemies_counter_1 = kEnemyFreezeFrames;
    FREEZE_SPEED_MULT = 0;
}

void EnemiesManager::setEnemiesVanishing() {
    forEachEnemy([](Enemy& enemy) { enemy.setVanishing(); });
}

void EnemiesManager::setAllMinionsStunnedDead() {
    SoundSystem::PlaySound("block_enemy_hit");
    // Goes to bosses too, but `BossEnemy::setDead` does nothing, so they survive.
    forEachEnemy([](Enemy& enemy) { enemy.setDead(); });
}

void EnemiesManager::setRandomMinionsDead(int amount) {
    std::vector<Enemy*> minions;
    forEachEnemy([&minions](Enemy& enemy) {
        if (enemy.IS_MINION) minions.push_back(&enemy);
    });
    minions = Utils::RandomizeArray(minions);
    // The amount is limited at both ends: with 5 minions, 3 picks three, 9 picks all five and -1
    // picks none. The lower limit must come before the cast, which would turn -1 into a huge
    // number and pick them all.
    minions.resize(std::min(minions.size(), static_cast<std::size_t>(std::max(amount, 0))));
    for (Enemy* minion : minions) minion->setDead();
}

void EnemiesManager::setAllDead() {
    // Writes the field directly, so this reaches bosses as well, unlike `setDead`. The objects
    // remain until `updateEnemies` next handles them.
    forEachEnemy([](Enemy& enemy) { enemy.dead = true; });
}
