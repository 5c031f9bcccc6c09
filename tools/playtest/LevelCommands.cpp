/*
 * Starts a chosen level in a running session and describes the current one as JSON. enterLevel
 * does its checks first, then stores the map and the choice in the game's globals and jumps to the
 * level screen. currentLevel finds the level through that screen, and describeLevel builds its
 * answer from it, sending the hero and the lists of entities through the same describe.
 */
#include "playtest/LevelCommands.h"

#include <concepts>
#include <nlohmann/json.hpp>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/bullets/BulletsManager.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "levels/Level.h"
#include "levels/ScriptsManager.h"
#include "levels/blocks/BlocksManager.h"
#include "playtest/Session.h"
#include "states/LevelState.h"

namespace {

using Json = nlohmann::ordered_json;

Json coordinate(double pixels) {
    const int whole = toInt(pixels);
    // A whole number is written as 12 and not 12.0, while 12.5 keeps its fraction.
    return whole == pixels ? Json(whole) : Json(pixels);
}

// Bits to be joined with |; 0 asks for the position alone, as for bullets.
enum Detail { kKind = 1, kDirection = 2, kState = 4 };

Json describe(const Entity& entity, int details) {
    Json entry;
    if (details & kKind) entry["kind"] = entity.kind;
    entry["x"] = coordinate(entity.xPos);
    entry["y"] = coordinate(entity.yPos);
    if (details & kDirection) entry["direction"] = entity.DIRECTION;
    if (details & kState) entry["state"] = entity.stateMachine.currentState.name();
    return entry;
}

/// The entity in a slot of a pool, or where a roster's slot points; null for an empty slot or an unused member.
template <std::derived_from<Entity> Slot>
const Entity* liveIn(const Slot& slot) {
    // An entity without a sprite counts as an unused member of its pool.
    return slot.sprite ? &slot : nullptr;
}

template <typename Slot>
const Entity* liveIn(const Slot& pointer) {
    // Passes the entity on to the overload above, so a pointer to an unused entity gives null as
    // well.
    return pointer ? liveIn(*pointer) : nullptr;
}

/// Leaves out the empty slots of a roster and the unused members of a pool.
template <typename Roster>
Json describeAll(const Roster& roster, int details) {
    // Starts as an array, so an empty roster gives [] and not null. As empty slots are skipped, a
    // place in the list is no slot number.
    Json list = Json::array();
    for (const auto& slot : roster) {
        if (const Entity* entity = liveIn(slot)) list.push_back(describe(*entity, details));
    }
    return list;
}

}  // namespace

void enterLevel(Session& session, int world, int number, std::optional<platform::MapFile> map) {
    // The index below counts from 0 and may be MAX_WORLD itself, hence the + 1 here.
    if (world < 1 || world > Utils::MAX_WORLD + 1 || number < 1 || number > GameSlot::LEVELS_PER_WORLD) {
        throw std::runtime_error("there is no level " + std::to_string(number) + " in world " + std::to_string(world));
    }
    const int worldIndex = world - 1;
    if (!map) map = LevelState::getLevelMap(worldIndex, number);
    ScriptsManager::checkPlayable(*map);
    // The first change to the game: whatever can refuse the level has to stay above this line. The
    // map must be stored before jumpTo builds the level.
    session.game().customMaps[GameSlot::levelIndex(worldIndex, number)] = std::move(*map);

    Utils::Variable(GameSlot::VARIABLE_WORLD) = worldIndex;
    Utils::Variable(GameSlot::VARIABLE_HERO_INDEX) = worldIndex;
    Utils::CurrentLevel = number;
    Utils::StartNewGame();
    SoundSystem::StopMusic();
    session.game().jumpTo(ScreenKind::LevelState);
}

LevelState* currentLevelScreen(Session& session) {
    // The cast gives null when another kind of screen is showing.
    return dynamic_cast<LevelState*>(&session.game().screen());
}

Level* currentLevel(Session& session) {
    const LevelState* screen = currentLevelScreen(session);
    // The screen owns the level, so the pointer must not be kept once the screen or its level is
    // replaced.
    return screen != nullptr ? screen->level.get() : nullptr;
}

Json describeLevel(Session& session) {
    const Level* level = currentLevel(session);
    if (level == nullptr) return nullptr;
    // Counts from 1 again, to match the numbers that enterLevel takes.
    return {{"world", level->worldIndex + 1},
            {"number", level->levelNumber},
            {"state", level->stateMachine.currentState.name()},
            {"steps", level->LEVEL_STEPS},
            {"won", level->LEVEL_WON_FLAG},
            {"gameOver", level->GAME_OVER_FLAG},
            {"paused", Utils::PauseOn},
            {"frozen", Utils::FreezeOn},
            {"hero", describe(*level->hero, kDirection | kState)},
            {"blocks", describeAll(level->blocksManager->blocks, kKind | kState)},
            {"enemies", describeAll(level->enemiesManager->enemies, kKind | kDirection | kState)},
            {"bullets", describeAll(level->bulletsManager->bullets, 0)}};
}
