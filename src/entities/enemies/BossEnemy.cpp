/*
 * Runs what the bosses have in common: the hit cycle, the red blink, the burning away and the
 * landing quake. A frame of `update` goes to `recover`, `burnAway` or the subclass's `fight`,
 * depending on the state, and then moves on the parts, the tint and the orbs. A pushed block leads
 * through `hit` to the hurt state, and `recover` decides there whether the boss stands up again or
 * is defeated. The phases share `counter_1`, so it has to start from zero in each of them, while
 * the tint has a counter of its own.
 */
#include "entities/enemies/BossEnemy.h"

#include "SoundSystem.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/cameras/GameCamera.h"
#include "platform/display/Image.h"
#include "platform/runtime/Chance.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action START_LEVEL_ACTION{"START_LEVEL_ACTION"};
constexpr Action GAME_OVER_ACTION{"GAME_OVER_ACTION"};
constexpr int kHurtFrames = 60;
constexpr int kRedBlinkFrames = 32;
constexpr int kFramesPerFlash = 4;
constexpr int kFramesPerWipeStep = 4;
constexpr double kWipeStep = 2;
constexpr double kSoulSpeed = 4;
constexpr double kFallSpeed = 3;
constexpr double kDustRadius = 12;
constexpr int kHardQuakeFrames = 9;
constexpr int kQuakeFrames = 15;
constexpr double kShadowDrop = 8;

}  // namespace

BossEnemy::BossEnemy(Level& owner, double x, double y, int direction, const Wipe& defeatWipe)
    : Enemy(owner, x, y, direction), wipe(defeatWipe) {
    // Keeps bosses out of `setRandomMinionsDead`, which collects its victims by this flag.
    IS_MINION = false;
    // Asked once per boss, since the answer can depend on chance. The energy starts at 3, or at 2
    // for a weakened boss, whose third orb then begins to fade in the first `update`.
    energy = level.enemiesManager->getBossEnergyAmount();

    // No rule leads out of the outside state or into the hurt state: `enterScreen` and `hit` force
    // those changes with `setState`.
    stateMachine.setRule(IS_ENTERING_SCREEN_STATE, END_ACTION, IS_WAITING_STATE);
    stateMachine.setRule(IS_WAITING_STATE, START_LEVEL_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_STANDING_STATE, ATTACK_ACTION, IS_PRE_ATTACKING_STATE);
    stateMachine.setRule(IS_PRE_ATTACKING_STATE, END_ACTION, IS_ATTACKING_STATE);
    stateMachine.setRule(IS_ATTACKING_STATE, END_ACTION, IS_POST_ATTACKING_STATE);
    stateMachine.setRule(IS_POST_ATTACKING_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_HURT_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_HURT_STATE, GAME_OVER_ACTION, IS_DEFEATED_STATE);
    stateMachine.setState(IS_OUTSIDE_SCREEN_STATE);
}

void BossEnemy::enterScreen() {
    resetCounters();
    stateMachine.setState(IS_ENTERING_SCREEN_STATE);
}

void BossEnemy::startLevel() {
    stateMachine.performAction(START_LEVEL_ACTION);
}

void BossEnemy::update() {
    if (isIn(IS_HURT_STATE)) {
        recover();
    } else if (isIn(IS_DEFEATED_STATE)) {
        burnAway();
    } else {
        fight();
    }
    animate();
    blinkRed();
    orbs.update(energy);
}

void BossEnemy::blockToEnemyCollision(Block& block) {
    // The block breaks in any case, even when the boss is already hurt or defeated and loses no
    // energy.
    block.destroyImpactCollision();
    if (!stateMachine.isAnyOf(IS_HURT_STATE, IS_DEFEATED_STATE)) hit();
}

void BossEnemy::hit() {
    SoundSystem::PlaySound("boss_hit");
    if (--energy <= 0) {
        SoundSystem::StopMusic(true);
        lastHit();
    }
    stateMachine.setState(IS_HURT_STATE);
    tint_counter = kRedBlinkFrames;
    body().filter = kRedFlash;
    level.camera->shake();
}

void BossEnemy::blinkRed() {
    if (!isBlinkingRed()) return;
    // Elapsed frames 1 to 3 give flash 0 and are red, 4 to 7 give 1 and are plain, 8 to 11 are red
    // again. Frame 32 would give the even flash 8, so the test for a running counter is what makes
    // the blink end without a tint.
    const int flash = (kRedBlinkFrames - --tint_counter) / kFramesPerFlash;
    if (isBlinkingRed() && flash % 2 == 0) {
        body().filter = kRedFlash;
    } else {
        body().filter.reset();
    }
}

void BossEnemy::recover() {
    // The boss stays hurt for 60 frames, longer than the 32 of the blink, so the tint is gone
    // before it acts again.
    if (++counter_1 < kHurtFrames) return;
    if (energy > 0) {
        stateMachine.performAction(END_ACTION);
        return;
    }
    SoundSystem::StopMusic(true);
    stateMachine.performAction(GAME_OVER_ACTION);
}

void BossEnemy::defeatedAnimation() {
    Enemy::defeatedAnimation();
    // `burnAway` moves this mask through a dereference, so it must be set before the first wipe
    // step.
    body().mask = wipe.window;
}

void BossEnemy::burnAway() {
    // The window rises by 2 every fourth frame, so a `rise` of 48 would take 24 steps, or 96
    // frames.
    if (++counter_1 % kFramesPerWipeStep != 0) return;
    wipeRisen += kWipeStep;
    body().mask->y = wipe.window.y - wipeRisen;

    SoundSystem::PlaySound("fire");
    level.topParticlesManager->pushParticle(makeSprite(SpriteKind::SoulExplosionParticleSprite),
                                            xPos + wipe.soulsLeft + platform::chance() * wipe.soulsWidth,
                                            yPos + wipe.soulsTop - wipeRisen, 0, -kSoulSpeed, 1);
    // `EnemiesManager::updateEnemies` destroys the boss as soon as this `update` returns.
    if (wipeRisen >= wipe.rise) dead = true;
}

bool BossEnemy::land() {
    yPos += kFallSpeed;
    if (yPos < originalYPos) return false;
    // Undoes the step of 3 on each later call too, so a landed boss stays in place and goes on
    // answering true.
    yPos = originalYPos;

    if (++counter_1 == 1) level.particlesManager->createDust(getMidXPos(), getMidYPos(), kDustRadius);
    // Counts 1 to 9 shake with 6 and counts 10 to 15 with 4. `counter_1` must be zero when the
    // fall begins, or the dust and part of the quake are lost.
    if (counter_1 <= kQuakeFrames) level.camera->shake(counter_1 <= kHardQuakeFrames ? 6 : 4);
    return true;
}

void BossEnemy::markTile(int specialValue) {
    level.levelData->setSpecialTileValueAt(getTileMidX(), getTileMidY(), specialValue);
}

void BossEnemy::placeShadowUnder(const platform::DisplayObject& picture) {
    shadow->setPosition(picture.x, picture.y + kShadowDrop);
    shadow->visible = picture.visible && !isIn(IS_DEFEATED_STATE);
}
