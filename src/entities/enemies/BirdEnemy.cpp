/*
 * Runs a walker that takes to the air, chases the hero over the walls and comes down on a free
 * tile. END_ACTION links climb, flight, descent and walking through the rules set in the
 * constructor, while runState() does the frame's work and leaves other states to WatchfulEnemy.
 */
#include "entities/enemies/BirdEnemy.h"

#include "Utils.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "sprites/GameSprite.h"

namespace {

constexpr int kFlySlot = 7;
constexpr int kTurnsBeforeFlight = 8;
constexpr int kHeadStartSpread = 4;  // So that a flock does not take off as one.
constexpr int kFlightHeight = 48;
constexpr int kReAimsBeforeLanding = 3;

}  // namespace

BirdEnemy::BirdEnemy(Level& owner, double x, double y, int direction)
    : WatchfulEnemy(owner, x, y, direction, EnemyTable::BirdEnemy, IS_FLYING_START_STATE, kTurnsBeforeFlight) {
    TURN_COUNTER = Utils::RandomIndex(kHeadStartSpread);

    stateMachine.setRule(IS_FLYING_START_STATE, END_ACTION, IS_FLYING_STATE);
    stateMachine.setRule(IS_FLYING_STATE, END_ACTION, IS_FLYING_END_STATE);
    stateMachine.setRule(IS_FLYING_END_STATE, END_ACTION, IS_WALKING_STATE);

    stateMachine.setFunctionToState(IS_FLYING_START_STATE, [this] { flyingStartAnimation(); });
    stateMachine.setFunctionToState(IS_FLYING_STATE, [this] { flyingAnimation(); });
    stateMachine.setFunctionToState(IS_FLYING_END_STATE, [this] { flyingEndAnimation(); });
}

bool BirdEnemy::isOutOfReach() const {
    return stateMachine.isAnyOf(IS_FLYING_START_STATE, IS_FLYING_STATE, IS_FLYING_END_STATE);
}

void BirdEnemy::runState() {
    if (isIn(IS_FLYING_START_STATE)) {
        if (climbTo(kFlightHeight)) stateMachine.performAction(END_ACTION);
    } else if (isIn(IS_FLYING_STATE)) {
        fly();
    } else if (isIn(IS_FLYING_END_STATE)) {
        descend();
    } else {
        WatchfulEnemy::runState();
    }
    // The height is counted upwards and the drawing offset downwards, so a height of 48 gives -48.
    zOffset = -z_offset;
}

void BirdEnemy::walk() {
    if (isHeroBehindBlockReadyToPush()) {
        retreatIfPossible();
    } else {
        lineUpWithHero();
    }
    // This comes after the choice of direction, to overrule it, and before the velocity, which
    // follows the final facing.
    if (hasTwin()) setOppositeDirection();
    setVelocityAhead(speed);
}

void BirdEnemy::flyingStartAnimation() {
    playSlot(kFlySlot);
    // descend() gives the sprite a random name again after touchdown.
    sprite->name = "top";
}

void BirdEnemy::flyingAnimation() {
    // A count left from the last flight would let this one land too early.
    reAims = 0;
    resetCounters();
}

void BirdEnemy::fly() {
    if (hasTwin()) setOppositeDirection();
    if (reAimInFlight()) ++reAims;
    if (!level.levelData->INNER_AREA.contains({getMidXPos(), getMidYPos()})) setOppositeDirection();
    setVelocityAhead(speed);

    if (reAims >= kReAimsBeforeLanding && isAlignedAlongFacing() && probeTileValue(0, 0) == LevelData::TILE_FREE) {
        stateMachine.performAction(END_ACTION);
    }
}

void BirdEnemy::flyingEndAnimation() {
    // The descent is straight down, onto the tile that fly() has just found free.
    setZeroVelocity();
    snapToGrid();
}

void BirdEnemy::descend() {
    if (!climbTo(0)) return;
    assignRandomName();
    stateMachine.performAction(END_ACTION);
}
