/*
 * Builds the level's triggers from its collision records, runs them every frame and declares the
 * level won when enough food is counted. `init` comes before `postInit`, which expects a roster
 * without empty slots. `update` runs the triggers in roster order; a dead one is freed but its
 * slot stays as null, so the later loops test for null.
 */
#include "levels/collisions/CollisionsManager.h"

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/ScriptsManager.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/collisions/CollisionAreaCollision.h"
#include "levels/collisions/FallingRockCollision.h"
#include "levels/collisions/InfoCollision.h"
#include "levels/collisions/KeyCollision.h"
#include "levels/collisions/LavaAreaCollision.h"
#include "levels/collisions/LevelCompleteCollision.h"
#include "levels/collisions/SpikesCastleCollision.h"
#include "levels/collisions/SpikesCollision.h"
#include "levels/collisions/TeleportCollision.h"
#include "levels/collisions/TerrainAreaCollision.h"

namespace {

/// The `type` of a collision record.
enum RecordType { kWall, kDoor, kInfo, kSpikes, kWater, kIce, kLava, kTimedSpikes, kBlanket, kTeleport, kKeyPlate };

std::unique_ptr<Collision> makeCollision(Level& level, const GenericScript& record) {
    const platform::Rect area{record.x, record.y, record.width, record.height};
    switch (record.type) {
        case kWall:
            return std::make_unique<CollisionAreaCollision>(level, area);
        case kInfo:
            return std::make_unique<InfoCollision>(level, record.x, record.y);
        case kSpikes:
            return std::make_unique<SpikesCollision>(level, record.x, record.y);
        case kWater:
            return std::make_unique<TerrainAreaCollision>(level, area, TerrainAreaCollision::WaterAreaCollision);
        case kIce:
            return std::make_unique<TerrainAreaCollision>(level, area, TerrainAreaCollision::IceAreaCollision);
        case kLava:
            return std::make_unique<LavaAreaCollision>(level, area);
        case kTimedSpikes:
            // This record uses its width as a flag: 0 passes true.
            return std::make_unique<SpikesCastleCollision>(level, record.x, record.y, record.width == 0);
        case kBlanket:
            return std::make_unique<LevelCompleteCollision>(level, record.x, record.y);
        case kTeleport:
            return std::make_unique<TeleportCollision>(level, record.x, record.y);
        case kKeyPlate:
            return std::make_unique<KeyCollision>(level, record.x, record.y);
        // Doors and unknown types make no trigger, and `init` skips the null.
        case kDoor:
        default:
            return nullptr;
    }
}

}  // namespace

CollisionsManager::CollisionsManager(Level& owner) : level(owner) {}

CollisionsManager::~CollisionsManager() = default;

void CollisionsManager::init() {
    for (const GenericScript& record : level.scriptsManager->levelCollisions) {
        if (auto collision = makeCollision(level, record)) collisions.push_back(std::move(collision));
    }
    // Runs after the loop, since a teleport's partner may come later in the records.
    pairTeleports();
}

void CollisionsManager::postInit() {
    for (const auto& collision : collisions) collision->postInit();
}

void CollisionsManager::update() {
    // Comes first, because triggers look blocks up in this snapshot during the loop, and blocks
    // may have moved or been freed since the last frame.
    blocksByTile.rebuild(level.blocksManager->blocks);
    FOODS_ON_CLOTH = 0;
    for (auto& collision : collisions) {
        if (!collision || !collision->active) continue;
        collision->update();
        collision->checkEntitiesCollision();
        if (collision->dead) collision.reset();
    }
    // The count restarted at 0 in this update, so food counted in earlier frames does not help.
    // With a FOOD_BLOCKS_AMOUNT of 0 the test holds at once.
    if (FOODS_ON_CLOTH >= level.blocksManager->FOOD_BLOCKS_AMOUNT) level.hero->levelWon();
}

void CollisionsManager::postUpdate() {
    for (auto& collision : collisions) {
        // Catches triggers that were marked dead after their own turn in `update`. An inactive one
        // keeps its slot even when dead.
        if (collision && collision->active && collision->dead) collision.reset();
    }
}

void CollisionsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (const auto& collision : collisions) {
        // Inactive triggers are placed too, so their pictures keep up with the camera.
        if (collision) collision->updateScreenPosition(camera);
    }
}

void CollisionsManager::createFallingRock(double x, double y, int delay) {
    // The given point is the centre of the rock's tile, while the trigger takes the top-left
    // corner. No `postInit` runs for it here.
    collisions.push_back(
        std::make_unique<FallingRockCollision>(level, x - Utils::HALF_TILE_WIDTH, y - Utils::HALF_TILE_HEIGHT, delay));
}

void CollisionsManager::updateWaterValues() {
    for (const auto& collision : collisions) {
        // Inactive triggers stamp their marks too. `StarBlock` calls this when its vanishing clip
        // ends.
        if (collision) collision->updateValues();
    }
}

/// Only the first two make a pair.
void CollisionsManager::pairTeleports() {
    TeleportCollision* first = nullptr;
    for (const auto& collision : collisions) {
        auto* teleport = dynamic_cast<TeleportCollision*>(collision.get());
        if (!teleport) continue;
        // The second teleport found completes the pair and ends the search; a lone one gets no
        // link.
        if (first) {
            first->otherTeleport = teleport;
            teleport->otherTeleport = first;
            return;
        }
        first = teleport;
    }
}
