#include "states/LevelState.h"

#include <algorithm>
#include <utility>

#include "Game.h"
#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/LevelItems.h"
#include "game_utils/SaveManager.h"
#include "game_utils/ServiceIds.h"
#include "interfaces/panels/PausePanel.h"
#include "levels/Level.h"
#include "levels/ScriptsManager.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "states/ScreenInput.h"

namespace {

constexpr Action END_ACTION{"END_ACTION"};
constexpr Action PAUSE_ACTION{"PAUSE_ACTION"};
constexpr Action QUIT_ACTION{"QUIT_ACTION"};
constexpr Action REPEAT_ACTION{"REPEAT_ACTION"};
constexpr Action LEVEL_WON_ACTION{"LEVEL_WON_ACTION"};
constexpr Action CHANGE_WORLD_ACTION{"CHANGE_WORLD_ACTION"};
constexpr Action GAME_COMPLETE_ACTION{"GAME_COMPLETE_ACTION"};

platform::MapFile currentMap(const Game& game) {
    const int world = Utils::Variable(GameSlot::VARIABLE_WORLD);
    const auto custom = game.customMaps.find(GameSlot::levelIndex(world, Utils::CurrentLevel));
    return custom != game.customMaps.end() ? custom->second : LevelState::getLevelMap(world, Utils::CurrentLevel);
}

void moveToWorldAfter(const Level& level, GameSlot& slot = Utils::Slot) {
    slot.gameVariables.at(GameSlot::VARIABLE_WORLD) = std::min(level.worldIndex + 1, Utils::MAX_WORLD);
}

/// Counts from a save stop at the top of their range rather than overflow.
void increase(int& count, int amount = 1) {
    count = toInt(static_cast<double>(count) + amount);
}

}  // namespace

LevelState::LevelState() : Screen(ScreenKind::LevelState) {
    defineStates();
}

LevelState::~LevelState() = default;

platform::MapFile LevelState::getLevelMap(int worldIndex, int levelNumber) {
    const bool exists = worldIndex >= 0 && worldIndex <= Utils::MAX_WORLD && levelNumber >= 1 &&
                        levelNumber <= GameSlot::LEVELS_PER_WORLD;
    if (!exists) return getLevelMap(0, 1);
    return platform::MapFile::loadAsset("Map" + std::to_string(worldIndex + 1) + "_" + std::to_string(levelNumber));
}

void LevelState::defineStates() {
    stateMachine.setRule(IS_INIT_STATE, END_ACTION, IS_UPDATING_STATE);
    stateMachine.setRule(IS_UPDATING_STATE, PAUSE_ACTION, IS_PAUSED_STATE);
    stateMachine.setRule(IS_PAUSED_STATE, END_ACTION, IS_UPDATING_STATE);
    stateMachine.setRule(IS_PAUSED_STATE, QUIT_ACTION, IS_EXITING_STATE);
    stateMachine.setRule(IS_UPDATING_STATE, REPEAT_ACTION, IS_EXITING_STATE);
    stateMachine.setRule(IS_UPDATING_STATE, LEVEL_WON_ACTION, IS_LEVEL_WON_STATE);
    stateMachine.setRule(IS_LEVEL_WON_STATE, END_ACTION, IS_EXITING_STATE);
    stateMachine.setRule(IS_UPDATING_STATE, CHANGE_WORLD_ACTION, IS_CHANGING_WORLD_STATE);
    stateMachine.setRule(IS_UPDATING_STATE, GAME_COMPLETE_ACTION, IS_GAME_COMPLETE_STATE);
    stateMachine.setFunctionToState(IS_INIT_STATE, [this] {
        pausePanel = std::make_unique<PausePanel>();
        stateMachine.performAction(END_ACTION);
    });
    stateMachine.setFunctionToState(IS_PAUSED_STATE, [this] { pausePanel->popUp(); });
    stateMachine.setFunctionToState(IS_EXITING_STATE, [this] { GET_OUT_FLAG = true; });
    stateMachine.setFunctionToState(IS_CHANGING_WORLD_STATE, [this] {
        moveToWorldAfter(*level);
        leave(kSameLevel);
    });
    stateMachine.setFunctionToState(IS_GAME_COMPLETE_STATE, [this] {
        Utils::GameComplete();
        leave(kGameComplete);
    });
}

void LevelState::enterState(Game& game) {
    try {
        platform::MapFile map = currentMap(game);
        ScriptsManager::checkPlayable(map);
        startAttempt(std::move(map));
    } catch (const platform::MapError& error) {
        mapError = error.what();
        platform::logLine(mapError);
        levelExitState();
    }
}

void LevelState::startAttempt(platform::MapFile map) {
    increase(Utils::Variable(GameSlot::VARIABLE_NUMBER_OF_PLAYS));
    // The hero's stats follow the selector's page, which may have been left on a world that is still locked.
    int& statsWorld = Utils::Variable(GameSlot::VARIABLE_HERO_INDEX);
    const auto& worldsUnlocked = Utils::Slot.levelSeqUnlocked;
    if (statsWorld < 0 || statsWorld >= std::ssize(worldsUnlocked) || worldsUnlocked[statsWorld] == 0) statsWorld = 0;

    level = std::make_unique<Level>(std::move(map));
    level->init();
    stateMachine.setState(IS_INIT_STATE);
    keys_ = onBackKey([this] { pressBack(); });
}

void LevelState::updateState(Game&) {
    if (stateMachine.is(IS_UPDATING_STATE)) {
        updateRunning();
    } else if (stateMachine.is(IS_PAUSED_STATE)) {
        updatePaused();
    } else if (stateMachine.is(IS_LEVEL_WON_STATE)) {
        finishWonLevel();
    } else if (stateMachine.is(IS_EXITING_STATE) && (choice == kNextLevel || choice == kSameLevel)) {
        level->update();  // Life goes on under the fade to the next attempt.
    }
}

void LevelState::exitState(Game&) {
    Utils::PauseOn = Utils::RepeatOn = Utils::FreezeOn = false;
}

bool LevelState::isResuming() const {
    return stateMachine.is(IS_PAUSED_STATE) && pausePanel->CONTINUE_FLAG;
}

void LevelState::changeWorld() {
    forgetKeptWin();
    stateMachine.performAction(CHANGE_WORLD_ACTION);
}

void LevelState::completeGame() {
    forgetKeptWin();
    stateMachine.performAction(GAME_COMPLETE_ACTION);
}

void LevelState::levelExitState() {
    forgetKeptWin();
    choice = kLevelSelection;
    stateMachine.setState(IS_EXITING_STATE);
}

void LevelState::saveRoomsAndData() {
    SaveManager::SaveSlot();
}

void LevelState::saveMarketItems() {
    SaveManager::SaveGameVariables();  // Every swap has already put the slot's new stock among them.
}

void LevelState::updateRunning() {
    level->update();
    if (!Utils::RepeatOn && level->hero->isIn(Hero::IS_LEVEL_WON_STATE)) keepWin();
    if (Utils::PauseOn) {
        stateMachine.performAction(PAUSE_ACTION);
    } else if (Utils::RepeatOn || level->GAME_OVER_FLAG) {
        forgetKeptWin();
        choice = kSameLevel;
        stateMachine.performAction(REPEAT_ACTION);
    } else if (level->LEVEL_WON_FLAG) {
        stateMachine.performAction(LEVEL_WON_ACTION);
    }
}

void LevelState::updatePaused() {
    pausePanel->update();
    if (!pausePanel->GET_OUT_FLAG) return;
    if (pausePanel->CONTINUE_FLAG) {
        pausePanel->hide();
        Utils::PauseOn = false;
        stateMachine.performAction(END_ACTION);
    } else if (pausePanel->QUIT_FLAG) {
        forgetKeptWin();
        choice = kLevelSelection;
        Utils::COME_FROM_LEVEL = true;
        stateMachine.performAction(QUIT_ACTION);
    }
}

void LevelState::storePendingWin() {
    // A restart outranks the win, and then nothing of it is kept.
    if (!level || Utils::RepeatOn || !stateMachine.isAnyOf(IS_UPDATING_STATE, IS_PAUSED_STATE, IS_LEVEL_WON_STATE)) {
        return;
    }
    if (level->LEVEL_WON_FLAG || level->hero->isIn(Hero::IS_LEVEL_WON_STATE)) storeWin();
}

void LevelState::finishWonLevel() {
    storeWin();
    choice = ++Utils::CurrentLevel > GameSlot::LEVELS_PER_WORLD ? kLevelSelection : kNextLevel;
    stateMachine.performAction(END_ACTION);
}

/// Once an attempt: the counters that a win raises must not rise again when the cheer ends after an early store.
void LevelState::storeWin() {
    if (std::exchange(winStored_, true)) return;
    keptWin_.reset();  // The save below holds it, and more.
    submitScore();
    addWinTo(Utils::Slot);
    SaveManager::SaveSlot();
    if (Utils::CurrentLevel >= GameSlot::LEVELS_PER_WORLD) {
        moveToWorldAfter(*level);
        SaveManager::SaveGameVariables();
    }
}

/// A kill or a lost display during the cheer must not lose the win. Only the file learns of it now: what the game
/// shows, plays and sends, the live slot included, waits for the end of the cheer, as does the leaderboard.
void LevelState::keepWin() {
    if (winStored_ || keptWin_) return;
    keptWin_ = SaveManager::StoredSlot();
    GameSlot won = Utils::Slot;
    addWinTo(won);
    if (Utils::CurrentLevel >= GameSlot::LEVELS_PER_WORLD) moveToWorldAfter(*level, won);
    SaveManager::StoredSlot() = won;
    SaveManager::Save();
}

/// A restart or a quit outranks a win still cheering: the file is given back what it held of the game's progress.
void LevelState::forgetKeptWin() {
    if (!keptWin_) return;
    GameSlot& stored = SaveManager::StoredSlot();
    stored.levelUnlocked = keptWin_->levelUnlocked;
    stored.levelTime = keptWin_->levelTime;
    stored.levelSeqUnlocked = keptWin_->levelSeqUnlocked;
    stored.playerInventory = keptWin_->playerInventory;
    for (const int index : {GameSlot::VARIABLE_LEVELS_COMPLETED, GameSlot::VARIABLE_WORLD}) {
        stored.gameVariables.at(index) = keptWin_->gameVariables.at(index);
    }
    keptWin_.reset();
    SaveManager::Save();
}

/// A world's score is the sum of its records as they stood before this win.
void LevelState::submitScore() const {
    platform::GameServices& services = Utils::runtime->gameServices;
    if (!services.isSupported()) return;
    const int world = level->worldIndex;
    if (const auto total = Utils::Slot.bestStepsOfWorld(world)) services.submitScore(kLeaderboards[world].id, *total);
}

/// The next level unlocked, the lower step count kept, the next world unlocked after the twentieth level, the
/// attempt's coins banked.
void LevelState::addWinTo(GameSlot& slot) const {
    slot.levelUnlocked.at(level->slotIndex() + 1) = 1;
    if (level->isStepsRecord()) slot.levelTime.at(level->slotIndex()) = level->LEVEL_STEPS;
    if (level->levelNumber == GameSlot::LEVELS_PER_WORLD) slot.levelSeqUnlocked.at(level->worldIndex + 1) = 1;

    int& winsSinceCoin = slot.gameVariables.at(GameSlot::VARIABLE_LEVELS_COMPLETED);
    increase(winsSinceCoin);
    increase(slot.playerInventory.at(LevelItems::ITEM_COIN), Utils::PlayerCoins);
    if (Utils::PlayerCoins > 0) winsSinceCoin = 0;
}

void LevelState::pressBack() {
    if (!stateMachine.isAnyOf(IS_UPDATING_STATE, IS_PAUSED_STATE, IS_LEVEL_WON_STATE)) return;
    SoundSystem::PlaySound("select");
    if (stateMachine.is(IS_UPDATING_STATE)) Utils::CheckPause = true;
    if (stateMachine.is(IS_PAUSED_STATE)) pausePanel->keyDownPressed();
}
