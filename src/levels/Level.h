#pragma once

#include <cstdint>
#include <memory>

#include "game_utils/StateMachine.h"
#include "platform/runtime/MapFile.h"

class BackgroundsManager;
class BlocksManager;
class BulletsManager;
class CollisionsManager;
class Cutscene;
class CutscenesManager;
class DecorationsManager;
class EnemiesManager;
class GameCamera;
class Hero;
class Hud;
class ItemsManager;
class LevelBox2DPhysics;
class LevelData;
class LevelLayers;
class LevelPhysics;
class MovementsManager;
class NPCsManager;
class ParticlesManager;
class PushesManager;
class ScriptsManager;
class SoundHud;

/// The hub of one attempt at a level. It owns every manager and runs them in a fixed order;
/// they are built with a `Level&` and reach one another through it.
class Level {
public:
    static constexpr State IS_INTRO_STATE{"IS_INTRO_STATE"};
    static constexpr State IS_CUTSCENE_STATE{"IS_CUTSCENE_STATE"};
    static constexpr State IS_PLAYING_STATE{"IS_PLAYING_STATE"};
    static constexpr State IS_EXITING_LEVEL_STATE{"IS_EXITING_LEVEL_STATE"};
    static constexpr State IS_LEVEL_END_STATE{"IS_LEVEL_END_STATE"};

    static constexpr int kMaxSteps = 99;

    /// The map must have passed `ScriptsManager::checkPlayable`.
    explicit Level(platform::MapFile map);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    /// Fills the level from its map and starts the intro.
    void init();
    /// One frame.
    void update();

    bool isPlaying() const { return stateMachine.is(IS_PLAYING_STATE); }
    bool isInCutscene() const { return stateMachine.is(IS_CUTSCENE_STATE); }
    /// The level's entry in the save slot's `levelUnlocked` and `levelTime`.
    int slotIndex() const;

    void startCutscene(std::unique_ptr<Cutscene> cutscene);
    void endCutscene();
    /// Wakes the enemies.
    void startLevel();
    void gameOver() { GAME_OVER_FLAG = true; }
    void won() { LEVEL_WON_FLAG = true; }
    /// The hero leaves the room in mid-play, which takes the input away for good.
    void exit();
    /// Play is over but the hero walks on: nothing appears any more, and enemies do no harm.
    void end();
    /// Gives a lost attempt another go: full lives, no minions, and the hero back on its feet.
    void setContinueLevel();

    /// Freezes the level for that many frames; with 0 or less, until `unfreeze`.
    void freezeAction(int timeout = 40);
    void unfreeze();
    void blockInput();
    void allowInput() { BLOCK_INPUT = false; }

    static void startTimer();
    /// Answers the milliseconds since `startTimer`.
    static std::int64_t stopTimer();

    void addStep();
    /// Whether the steps so far beat the stored best, or none is stored.
    bool isStepsRecord() const;
    /// Lets the blocks wobble with a strong camera shake.
    void shake();

    bool GAME_OVER_FLAG = false;
    bool LEVEL_WON_FLAG = false;
    bool LEVEL_STARTED = false;
    bool BLOCK_INPUT = false;
    int LEVEL_STEPS = 0;

    /// The level's place in the game: its world from 0, its number from 1.
    const int worldIndex;
    const int levelNumber;
    const platform::MapFile levelMap;
    StateMachine stateMachine;

    std::unique_ptr<LevelLayers> layers;
    std::unique_ptr<LevelBox2DPhysics> levelBox2DPhysics;
    std::unique_ptr<LevelData> levelData;
    std::unique_ptr<LevelPhysics> levelPhysics;
    std::unique_ptr<ScriptsManager> scriptsManager;
    std::unique_ptr<BackgroundsManager> backgroundsManager;
    std::unique_ptr<BlocksManager> blocksManager;
    std::unique_ptr<MovementsManager> movementsManager;
    std::unique_ptr<PushesManager> pushesManager;
    std::unique_ptr<ItemsManager> itemsManager;
    std::unique_ptr<CollisionsManager> collisionsManager;
    std::unique_ptr<DecorationsManager> decorationsManager;
    std::unique_ptr<EnemiesManager> enemiesManager;
    std::unique_ptr<ParticlesManager> particlesManager;
    std::unique_ptr<ParticlesManager> topParticlesManager;
    std::unique_ptr<BulletsManager> bulletsManager;
    std::unique_ptr<NPCsManager> npcsManager;
    std::unique_ptr<CutscenesManager> cutscenesManager;
    std::unique_ptr<Hero> hero;
    std::unique_ptr<GameCamera> camera;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<SoundHud> soundHud;

private:
    void defineStates();
    void buildManagers();
    void initManagers();
    void rollCoinChance();
    void takePauseRequest();
    void updateObjects();
    void detectCollisions();
    void updateFrozen();
    void updateScreenPositions();

    int freezeLevelCounter = 0;
    int freezeLevelTimeout = 20;
    int framesToCoinChance_;
};
