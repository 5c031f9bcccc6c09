// What takes the hero out of the player's hands: a teleport, a hit, and the win.

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/bullets/Bullet.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/SaveManager.h"
#include "interfaces/SoundHud.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "levels/collisions/TeleportCollision.h"
#include "levels/items/ItemsManager.h"
#include "levels/pushes/PushesManager.h"
#include "sprites/GameMovieClip.h"

namespace {

// The fade fits the spin: with one turn every 4 frames, turns 5 to 8 each take 0.25 off a full
// alpha, so the sprite is gone on the turn that ends the spin, after 4 x 8 = 32 frames.
constexpr int kFramesPerSpinTurn = 4;
constexpr int kSpinTurns = 8;
constexpr int kOpaqueTurns = 4;
constexpr double kFadePerTurn = 0.25;

constexpr int kHitFreezeFrames = 30;
constexpr double kHitShake = 10;
constexpr int kHurtBlinkFrames = 4;
constexpr int kLongestHurt = 122;  // Sliding into water swaps the hurt clip for one that never ends.
constexpr int kGameOverFrames = 5;

constexpr int kWinPoseFrames = 90;
constexpr std::string_view kWordNew = "012";
constexpr std::string_view kWordRecord = "3145367";
constexpr double kWordSpacing = 8;

}  // namespace

void Hero::teleportTo(const TeleportCollision& destination) {
    // Once the attempt is decided, a teleport would undo the death or let the level be won twice.
    if (isIn(IS_TELEPORTING_STATE) || isDying() || isIn(IS_LEVEL_WON_STATE)) return;
    // Only the address is kept, and it is read again at the jump after the whole spin, so the
    // destination has to outlive it.
    otherTeleport = &destination;
    stateMachine.setState(IS_TELEPORTING_STATE);
}

void Hero::startTeleport() {
    SoundSystem::PlaySound("teleport");
    playSlot(kStandSlot);
    teleportStage = TeleportStage::kSpin;
    counter_1 = counter_2 = 0;
    // A teleport may cut into a push. Settling it here tells the pushes manager that the push is
    // over before the hero leaves its blocks behind.
    settlePush();
    setZeroVelocity();
    // Input stays blocked through the spin and the jump; the kArrive stage gives it back.
    level.blockInput();
}

// Advances by one stage at most per call. The jump and the arrival are separate calls, so the
// sparkles take their centre from the position that the jump has set.
void Hero::updateTeleport() {
    switch (teleportStage) {
        case TeleportStage::kSpin:
            spinAway();
            break;
        case TeleportStage::kJump:
            placeAt(otherTeleport->xPos, otherTeleport->yPos);
            changeDirection(DOWN);
            sprite->setAlpha(1);
            teleportStage = TeleportStage::kArrive;
            break;
        case TeleportStage::kArrive:
            level.particlesManager->itemSparkles("blue", getMidXPos(), getMidYPos(), WIDTH);
            level.allowInput();
            stateMachine.performAction(END_ACTION);
            break;
    }
}

void Hero::spinAway() {
    if (++counter_1 < kFramesPerSpinTurn) return;
    counter_1 = 0;
    // Eight steps in a row run past the last direction, so this counts on changeDirection() to
    // wrap the number.
    changeDirection(DIRECTION + 1);
    const int turns = ++counter_2;
    if (turns > kOpaqueTurns) sprite->setAlpha(sprite->alpha() - kFadePerTurn);
    if (turns == kSpinTurns) teleportStage = TeleportStage::kJump;
}

bool Hero::isDying() const {
    return isIn(IS_HURT_STATE) || isIn(IS_GAME_OVER_STATE);
}

bool Hero::isEnemyToHeroCollisionDetectionAllowed() const {
    return !IS_GOD_MODE && !isDying();
}

bool Hero::bulletToHeroCollisionDetection(const Bullet& bullet) const {
    return !IS_GOD_MODE && !isDying() && getAABBPhysics().intersects(bullet.getAABBPhysics());
}

void Hero::bulletToHeroCollision(const Bullet& bullet) {
    hurt(bullet.getMidXPos(), bullet.getMidYPos());
}

void Hero::hurt(double x, double y, const Entity* /*source*/) {
    // Some states shrug a hit off. There it counts once, or a lasting contact would freeze the level on every frame.
    if (IS_GOD_MODE || isDying() || hitInThisState) return;
    hitInThisState = true;
    SoundSystem::PlaySound("hero_hurt");
    // The state table decides what the hit does. The isDying() test below relies on the state
    // having changed by the time this call returns.
    stateMachine.performAction(HURT_ACTION);

    // Every hit knocks the finger off the stick, but a player who survives it must be able to play on.
    const bool playsOn = !isDying() && !level.BLOCK_INPUT;
    // playsOn is worked out before this call because it asks whether input was already blocked. A
    // block set earlier, such as a teleport's, is then left in place.
    level.blockInput();
    if (playsOn) level.allowInput();

    level.particlesManager->hurtImpactParticle(*this, x, y);
    level.freezeAction(kHitFreezeFrames);
    level.camera->shake(kHitShake);
}

void Hero::startHurt() {
    Utils::AddLives(-1);
    level.itemsManager->spawnAction(ItemsManager::ACTION_HERO_DIED);
    // This belongs between AddLives() and the save: when the last life goes, the count is 0 here,
    // the flag is cleared, and the save that follows takes in both.
    if (Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES) <= 0)
        Utils::Variable(GameSlot::VARIABLE_CONTINUE_OLD_GAME) = 0;
    SaveManager::SaveGameVariables();
    level.enemiesManager->resetHurryUp();
    playSlot(kHurtSlot);
    setZeroVelocity();
    counter_1 = 0;
}

void Hero::updateHurt() {
    if (++counter_1 % kHurtBlinkFrames == 0) sprite->visible = !sprite->visible;
    if (!currentClip().isComplete() && counter_1 < kLongestHurt) return;
    // The clip can end on a hidden frame: 20 frames make five flips, which leave a visible sprite
    // hidden.
    sprite->visible = true;
    stateMachine.performAction(GAME_OVER_ACTION);
}

void Hero::startGameOver() {
    level.soundHud->disablePause();
    level.blockInput();
    setZeroVelocity();
    counter_1 = 0;
}

void Hero::updateGameOver() {
    // The equality test makes the call happen once, even if the counter runs on past 5.
    if (++counter_1 == kGameOverFrames) level.gameOver();
}

void Hero::revive() {
    stateMachine.setState(IS_NEW_LIFE_STATE);
}

// Undoes what the game over left behind, then leaves the state from within its own start. The
// action therefore comes last, after the hero is invulnerable, has input again and stands where
// its body is.
void Hero::startNewLife() {
    setGodMode(true);
    level.allowInput();
    snapWithBody();
    stateMachine.performAction(END_ACTION);
}

void Hero::lifeParticleSprite() {
    level.topParticlesManager->pushParticle(makeSprite(SpriteKind::ExtraLifeParticleSprite), getMidXPos(),
                                            yPos - Utils::HALF_TILE_HEIGHT, 0, 0, 1);
}

void Hero::levelWon() {
    if (isIn(IS_LEVEL_WON_STATE)) return;
    snapWithBody();
    endInput();
    level.pushesManager->endPush(*this);

    ParticlesManager& effects = *level.topParticlesManager;
    effects.confettiExplosion(getMidXPos(), yPos - Utils::TILE_HEIGHT);
    SoundSystem::PlaySound("cheer");
    SoundSystem::PlaySound("quellan");
    if (level.isStepsRecord()) {
        effects.recordParticles(getMidXPos(), yPos - kWordSpacing, kWordNew);
        effects.recordParticles(getMidXPos(), yPos, kWordRecord);
    }
    // The state changes last, so endInput() above still acts on the state that the win interrupts.
    stateMachine.setState(IS_LEVEL_WON_STATE);
}

void Hero::startWinPose() {
    counter_1 = 0;
    level.blockInput();
    changeDirection(DOWN);
    playSlot(kWonSlot);

    // The win may cut into the blinking of a hit or the fading of a teleport.
    sprite->visible = true;
    sprite->setAlpha(1);
}

void Hero::updateWinPose() {
    // Reports the win once, on the 90th frame of the pose; later frames no longer match.
    if (++counter_1 == kWinPoseFrames) level.won();
}
