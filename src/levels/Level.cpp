/*
 * Runs one attempt at a level. The constructor builds the managers, hero, camera and HUD; `init`
 * then fills them and enters the intro state, whose function starts the intro cutscene. After that
 * `update` advances either the live objects or, while `Utils::FreezeOn` is set, just the frozen
 * effects, and places everything on the screen by the camera. The state machine leads between
 * intro, cutscene, playing, exit and end. Pause, freeze and the saved game are shared through
 * `Utils`.
 */
#include "levels/Level.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/MaleSnorvelHero.h"
#include "entities/bullets/BulletsManager.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/npcs/NPCsManager.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/Easings.h"
#include "interfaces/Hud.h"
#include "interfaces/SoundHud.h"
#include "levels/LevelBox2DPhysics.h"
#include "levels/LevelData.h"
#include "levels/LevelLayers.h"
#include "levels/LevelPhysics.h"
#include "levels/ScriptsManager.h"
#include "levels/backgrounds/BackgroundsManager.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/GameCamera.h"
#include "levels/collisions/CollisionsManager.h"
#include "levels/cutscenes/CutscenesManager.h"
#include "levels/cutscenes/LevelIntroCutscene.h"
#include "levels/decorations/DecorationsManager.h"
#include "levels/items/ItemsManager.h"
#include "levels/movements/MovementsManager.h"
#include "levels/pushes/PushesManager.h"

namespace {

constexpr Action CUTSCENE_START_ACTION{"CUTSCENE_START_ACTION"};
constexpr Action CUTSCENE_END_ACTION{"CUTSCENE_END_ACTION"};
constexpr Action EXIT_LEVEL_ACTION{"EXIT_LEVEL_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr platform::Point kHeroBeforeInit{128, 32};

constexpr int kFirstLevelWithCoins = GameSlot::levelIndex(0, 11);
constexpr int kCoinChanceUpdate = 121;
constexpr int kWinsForCertainCoin = 20;
constexpr int kWinsSpentOnCoin = 2;

}  // namespace

// The world and the level number are clamped, so a stray saved value still names an existing
// level. The parts receive this level while it is being built: a constructor may use what was made
// before it, but the pointers to later parts are still null.
Level::Level(platform::MapFile map)
    : worldIndex(std::clamp(Utils::Variable(GameSlot::VARIABLE_WORLD), 0, Utils::MAX_WORLD)),
      levelNumber(std::clamp(Utils::CurrentLevel, 1, GameSlot::LEVELS_PER_WORLD)),
      levelMap(std::move(map)),
      framesToCoinChance_(kCoinChanceUpdate) {
    Utils::CheckPause = false;
    Utils::IS_BONUS = false;
    Utils::PlayerCoins = 0;

    defineStates();
    buildManagers();
    // The hero stands at a provisional place until `init` knows the start position.
    hero = std::make_unique<MaleSnorvelHero>(*this, kHeroBeforeInit.x, kHeroBeforeInit.y, Entity::DOWN);
    camera = std::make_unique<GameCamera>(*this);
    hud = std::make_unique<Hud>(*this);
    soundHud = std::make_unique<SoundHud>();
    soundHud->showPause();
    soundHud->enablePause();
    SoundSystem::PlayMusic("world_" + std::to_string(worldIndex + 1));
}

// The members die last to first, so every object is gone before the physics world and the layers that hold its parts.
Level::~Level() = default;

void Level::defineStates() {
    // Cutscenes can begin from the intro or from play and both lead back to play. Exit and end
    // have a rule from the playing state alone.
    stateMachine.setRule(IS_INTRO_STATE, CUTSCENE_START_ACTION, IS_CUTSCENE_STATE);
    stateMachine.setRule(IS_PLAYING_STATE, CUTSCENE_START_ACTION, IS_CUTSCENE_STATE);
    stateMachine.setRule(IS_CUTSCENE_STATE, CUTSCENE_END_ACTION, IS_PLAYING_STATE);
    stateMachine.setRule(IS_PLAYING_STATE, EXIT_LEVEL_ACTION, IS_EXITING_LEVEL_STATE);
    stateMachine.setRule(IS_PLAYING_STATE, END_ACTION, IS_LEVEL_END_STATE);
    stateMachine.setFunctionToState(IS_INTRO_STATE,
                                    [this] { startCutscene(std::make_unique<LevelIntroCutscene>(*this)); });
    stateMachine.setFunctionToState(IS_EXITING_LEVEL_STATE, [this] {
        // Counted on entering the state, and not in `exit`, which merely asks for the change.
        ++Utils::Variable(GameSlot::VARIABLE_ROOMS_CHANGED);
        blockInput();
    });
}

// The order matters: `levelPhysics` takes a reference to `levelData`, and the managers find the
// layers and both physics objects ready.
void Level::buildManagers() {
    layers = std::make_unique<LevelLayers>();
    levelBox2DPhysics = std::make_unique<LevelBox2DPhysics>();
    levelData = std::make_unique<LevelData>();
    levelPhysics = std::make_unique<LevelPhysics>(*levelData);
    scriptsManager = std::make_unique<ScriptsManager>(*this);
    backgroundsManager = std::make_unique<BackgroundsManager>(*this);
    blocksManager = std::make_unique<BlocksManager>(*this);
    movementsManager = std::make_unique<MovementsManager>(*this);
    pushesManager = std::make_unique<PushesManager>(*this);
    itemsManager = std::make_unique<ItemsManager>(*this);
    collisionsManager = std::make_unique<CollisionsManager>(*this);
    decorationsManager = std::make_unique<DecorationsManager>(*this);
    enemiesManager = std::make_unique<EnemiesManager>(*this);
    particlesManager = std::make_unique<ParticlesManager>(*this, *Utils::world);
    // The same kind of manager serves twice, once for each display layer.
    topParticlesManager = std::make_unique<ParticlesManager>(*this, *Utils::topWorld);
    bulletsManager = std::make_unique<BulletsManager>(*this);
    npcsManager = std::make_unique<NPCsManager>(*this);
    cutscenesManager = std::make_unique<CutscenesManager>();
}

// Call once, after construction and before the first `update`. `at` throws if there is no start
// position.
void Level::init() {
    initManagers();
    const platform::Point start = scriptsManager->heroStartPositions.at(0);
    hero->placeAt(start.x, start.y);
    camera->init();
    stateMachine.setState(IS_INTRO_STATE);
}

void Level::initManagers() {
    // The scripts come first because the rest of the level is set up from them. `postInit` comes
    // last, when the other managers have their objects.
    scriptsManager->init();
    levelData->init();
    movementsManager->init();
    backgroundsManager->init();
    blocksManager->init();
    itemsManager->init();
    collisionsManager->init();
    decorationsManager->init();
    enemiesManager->init();
    npcsManager->init();
    collisionsManager->postInit();
}

// The coin countdown and pause requests go on during a freeze. The camera moves after the objects
// and before the screen positions, so both are drawn from the same frame.
void Level::update() {
    rollCoinChance();
    takePauseRequest();
    if (Utils::FreezeOn) {
        updateFrozen();
    } else {
        updateObjects();
        detectCollisions();
        backgroundsManager->update();
        levelBox2DPhysics->update(*camera);
    }
    camera->update();
    updateScreenPositions();
    hud->update();
}

/// Once in an attempt, a coin may appear: the more wins since the last one, the likelier.
void Level::rollCoinChance() {
    // A countdown at 0 means that the chance has been used. Until the level that brings coins is
    // unlocked, the countdown does not move.
    if (framesToCoinChance_ == 0 || Utils::Slot.levelUnlocked[kFirstLevelWithCoins] == 0) return;
    if (--framesToCoinChance_ > 0) return;
    int& wins = Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED);
    // The chance grows with the fourth power: 10 wins give 6.25 percent, and 20 or more give 100.
    const double percent = Easings::easeInQuart(std::min(wins, kWinsForCertainCoin), 0, 100, kWinsForCertainCoin);
    if (platform::chance() * 100 > percent) return;
    wins = toInt(static_cast<double>(wins) - kWinsSpentOnCoin);
    itemsManager->spawnCoin();
    SoundSystem::PlaySound("iteam_appear");
}

void Level::takePauseRequest() {
    // The request is cleared even when it is refused, so one made after a win or a loss does not
    // take effect later.
    if (std::exchange(Utils::CheckPause, false) && !GAME_OVER_FLAG && !LEVEL_WON_FLAG) Utils::PauseOn = true;
}

// The hero moves after the blocks, enemies and bullets. Blocks and collisions then get a second
// pass, which can take the hero's new place into account.
void Level::updateObjects() {
    cutscenesManager->update();
    blocksManager->update();
    movementsManager->update();
    collisionsManager->update();
    decorationsManager->update();
    enemiesManager->update();
    npcsManager->update();
    bulletsManager->update();
    hero->update();
    blocksManager->postUpdate();
    collisionsManager->postUpdate();
    particlesManager->update();
    topParticlesManager->update();
    itemsManager->update();
    pushesManager->update();
}

// Runs after `updateObjects`, so the checks see where everything ended up in this frame.
void Level::detectCollisions() {
    blocksManager->blocksToEnemiesCollisionDetection();
    blocksManager->blocksToItemsCollisionDetection();
    bulletsManager->bulletsToEnemiesCollisionDetection();
    bulletsManager->bulletsToLevelCollisionDetection();
    bulletsManager->bulletsToHeroCollisionDetection();
    enemiesManager->enemiesToHeroCollisionDetection();
}

void Level::updateFrozen() {
    // A timeout of 0 freezes until `unfreeze` is called. With a timeout of 3, the third frozen
    // update clears the flag and the next one is live again.
    if (freezeLevelTimeout > 0 && ++freezeLevelCounter >= freezeLevelTimeout) Utils::FreezeOn = false;
    enemiesManager->updateFreeze();
    particlesManager->updateFreeze();
    blocksManager->updateFreeze();
    topParticlesManager->updateFreeze();
    itemsManager->updateFreeze();
}

void Level::updateScreenPositions() {
    backgroundsManager->updateScreenPositions(*camera);
    itemsManager->updateScreenPositions(*camera);
    collisionsManager->updateScreenPositions(*camera);
    blocksManager->updateScreenPositions(*camera);
    decorationsManager->updateScreenPositions(*camera);
    npcsManager->updateScreenPositions(*camera);
    enemiesManager->updateScreenPositions(*camera);
    bulletsManager->updateScreenPositions(*camera);
    hero->updateScreenPosition(*camera);
    particlesManager->updateScreenPositions(*camera);
    topParticlesManager->updateScreenPositions(*camera);
    // Sorting comes last, when the display objects have their new places.
    layers->sortWorldDisplayObjects();
}

int Level::slotIndex() const {
    return GameSlot::levelIndex(worldIndex, levelNumber);
}

// Takes ownership of the cutscene. The hero is stopped and input blocked first, so he does not
// walk on through the scene.
void Level::startCutscene(std::unique_ptr<Cutscene> cutscene) {
    hero->setZeroVelocity();
    blockInput();
    stateMachine.performAction(CUTSCENE_START_ACTION);
    cutscenesManager->add(std::move(cutscene));
}

void Level::endCutscene() {
    stateMachine.performAction(CUTSCENE_END_ACTION);
    // Undoes the block made by `startCutscene`.
    allowInput();
}

void Level::startLevel() {
    enemiesManager->startLevel();
    LEVEL_STARTED = true;
}

void Level::exit() {
    stateMachine.performAction(EXIT_LEVEL_ACTION);
}

void Level::end() {
    stateMachine.performAction(END_ACTION);
}

// Lets a lost attempt go on in place: lives are refilled to the maximum, and the minions that were
// stunned are dealt with before the hero comes back.
void Level::setContinueLevel() {
    Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES) = Utils::Variable(GameSlot::VARIABLE_PLAYER_MAX_LIVES);
    Utils::Variable(GameSlot::VARIABLE_CONTINUE_OLD_GAME) = 1;
    enemiesManager->setAllMinionsStunnedDead();
    hero->revive();
}

void Level::freezeAction(int timeout) {
    Utils::FreezeOn = true;
    // The count restarts, so a second freeze during the first lasts its full time.
    freezeLevelCounter = 0;
    freezeLevelTimeout = timeout;
}

void Level::unfreeze() {
    Utils::FreezeOn = false;
    freezeLevelCounter = 0;
    freezeLevelTimeout = 0;
}

void Level::blockInput() {
    // The flag is joined by clearing what the hero and the movements have already taken in, so a
    // held direction does not carry on.
    BLOCK_INPUT = true;
    hero->endInput();
    movementsManager->clearInput();
}

void Level::startTimer() {
    Utils::StartTimer();
}

std::int64_t Level::stopTimer() {
    return Utils::StopTimer();
}

void Level::addStep() {
    // The count stops at `kMaxSteps`, and the HUD shows the capped number.
    LEVEL_STEPS = std::min(LEVEL_STEPS + 1, kMaxSteps);
    hud->updateDigits(LEVEL_STEPS);
}

bool Level::isStepsRecord() const {
    const int best = Utils::Slot.levelTime.at(slotIndex());
    // A stored -1 means that there is no record yet. A tie is none: with a best of 12, only 11 or
    // fewer steps count.
    return best == -1 || LEVEL_STEPS < best;
}

void Level::shake() {
    blocksManager->shake();
}
