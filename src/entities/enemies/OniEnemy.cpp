/*
 * Walks two tiles between stands and looks for the hero both standing and walking. A sighting
 * leads to a 31-frame startle with a hop, after which IS_RUNNING lifts the tile limit and raises
 * the speed until the next turn clears it. The hop's height is worked out after the state's work
 * in every state.
 */
#include "entities/enemies/OniEnemy.h"

#include "SoundSystem.h"

namespace {

constexpr Action SEES_HERO_ACTION{"SEES_HERO_ACTION"};
constexpr int kSeesHeroSlot = 6;
constexpr int kSightRange = 4;
constexpr int kTilesPerWalk = 2;
constexpr int kStartleFrames = 31;
constexpr double kRunningSpeed = 1.5;
constexpr double kHopSpeed = -2;
constexpr double kGravity = 0.2;

}  // namespace

OniEnemy::OniEnemy(Level& owner, double x, double y, int direction)
    : StalkerEnemy(owner, x, y, direction, EnemyTable::OniEnemy) {
    stateMachine.setRule(IS_STANDING_STATE, SEES_HERO_ACTION, IS_SEEING_HERO_STATE);
    stateMachine.setRule(IS_WALKING_STATE, SEES_HERO_ACTION, IS_SEEING_HERO_STATE);
    stateMachine.setRule(IS_SEEING_HERO_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setFunctionToState(IS_SEEING_HERO_STATE, [this] { seeingHeroAnimation(); });
}

void OniEnemy::stalk() {
    if (isIn(IS_SEEING_HERO_STATE)) {
        startle();
    } else {
        StalkerEnemy::stalk();
    }
    hop();
}

void OniEnemy::watch() {
    glanceAround();
    lookForHero();
}

void OniEnemy::walk() {
    StalkerEnemy::walk();
    // A running one does not look, so a fresh sighting cannot interrupt the charge.
    if (!IS_RUNNING) lookForHero();
}

bool OniEnemy::hasWalkedFarEnough() const {
    return !IS_RUNNING && tiles_walked >= kTilesPerWalk;
}

void OniEnemy::walkingAnimation() {
    StalkerEnemy::walkingAnimation();
    // Must follow the base call, which sets the speed back to the one in the traits.
    if (IS_RUNNING) speed = kRunningSpeed;
}

void OniEnemy::turningAnimation() {
    IS_RUNNING = false;
    StalkerEnemy::turningAnimation();
}

void OniEnemy::lookForHero() {
    if (isLookingAtHero(kSightRange)) stateMachine.performAction(SEES_HERO_ACTION);
}

void OniEnemy::seeingHeroAnimation() {
    SoundSystem::PlaySound("hero_spotted");
    playSlot(kSeesHeroSlot);
    setZeroVelocity();
    resetCounters();
    // Rising at 2 and losing 0.2 per frame, it peaks about 11 pixels up and lands after some 21
    // frames, well within the 31 of the startle.
    zVel = kHopSpeed;
}

void OniEnemy::startle() {
    if (++counter_1 < kStartleFrames) return;
    // Set before the action, because entering the walk reads it to choose the speed.
    IS_RUNNING = true;
    stateMachine.performAction(END_ACTION);
}

void OniEnemy::hop() {
    zOffset += zVel;
    zVel += kGravity;
    // Clearing both on the ground stops gravity from building up speed between hops.
    if (zOffset >= 0) zOffset = zVel = 0;
}
