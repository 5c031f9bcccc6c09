// The hero's share of a push: when it starts, how it moves, and where it ends. `Push` moves the blocks.

#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/blocks/SpikeBlock.h"
#include "levels/pushes/PushesManager.h"
#include "platform/physics/Body.h"

namespace {

constexpr double kLeastAlignment = 0.95;  // About 18 degrees: brushing past a block must not push it.
constexpr double kMostOffsetAcross = 8;
constexpr int kPushHoldFrames = 16;  // Lets the hop show which blocks will move.
constexpr double kPushSpeed = 2;     // Metres per second before damping.
constexpr int kCompletionPixels = 9;
constexpr int kLongestPushEnd = 24;  // Ample for a free lane; a villager in the way must not hold the hero for ever.

}  // namespace

void Hero::wallCollision() {
    if (!CAN_PUSH) return;
    const Block* block = level.blocksManager->getBlockInFrontOf(*this, DIRECTION);
    if (!block || !level.blocksManager->isBlockPushable(*block, DIRECTION)) return;
    IS_PUSHING_SPIKE_BLOCK = dynamic_cast<const SpikeBlock*>(block) != nullptr;
    if (!isMovingAlongFacing()) return;

    const bool sideways = isHorDirection(DIRECTION);
    laneCentre = sideways ? block->getMidYPos() : block->getMidXPos();
    if (std::abs(laneCentre - (sideways ? getMidYPos() : getMidXPos())) < kMostOffsetAcross) {
        stateMachine.performAction(PUSH_ACTION);
    }
}

bool Hero::isMovingAlongFacing() const {
    const double length = std::sqrt(xVel * xVel + yVel * yVel);
    const Step ahead = stepOf(DIRECTION);
    return length > 0 && (xVel * ahead.x + yVel * ahead.y) / length >= kLeastAlignment;
}

bool Hero::isBusyPushing() const {
    return isIn(IS_PUSHING_STATE) || isIn(IS_PUSHING_END_STATE) || isIn(IS_NOT_PUSHING_STATE);
}

void Hero::startPush() {
    PUSH_PROGRESSION = PushPhase::kSnap;
    push_counter_1 = 0;

    // The blocks take their distances from the hero now, so it has to stand on a whole tile along the lane.
    if (isHorDirection(DIRECTION)) {
        xPos = getTileMidX() * Utils::TILE_WIDTH;
        body->moveTo({getMidXPos(), body->position().y});
    } else {
        yPos = getTileMidY() * Utils::TILE_HEIGHT;
        body->moveTo({body->position().x, getMidYPos()});
    }
    playSlot(kPushSlot);
    level.pushesManager->createPush(*this);
}

void Hero::updatePush() {
    setZeroVelocity();
    switch (PUSH_PROGRESSION) {
        case PushPhase::kSnap:
            snapWithBody();
            PUSH_PROGRESSION = PushPhase::kHold;
            level.pushesManager->highlightPush(*this);
            break;
        case PushPhase::kHold:
            holdPush();
            break;
        case PushPhase::kMove:
            if (!level.pushesManager->isPushPushable(*this)) break;
            keepToLane();
            setVelocityAhead(kPushSpeed);
            break;
    }
}

void Hero::holdPush() {
    if (++push_counter_1 < kPushHoldFrames) return;
    if (IS_PUSHING_SPIKE_BLOCK) {
        hurt(getMidXPos(), getMidYPos());
    } else {
        PUSH_PROGRESSION = PushPhase::kMove;
    }
}

void Hero::keepToLane() {
    platform::Point centre = body->position();
    (isHorDirection(DIRECTION) ? centre.y : centre.x) = laneCentre;
    body->moveTo(centre);
}

void Hero::endPush(int code) {
    stateMachine.performAction(code == 0 ? END_INPUT_ACTION : CANT_PUSH_ACTION);
}

void Hero::startPushEnd() {
    const int pastEdge = isHorDirection(DIRECTION) ? getTileXDiff() : getTileYDiff();
    PUSH_END_TWEEN =
        facesAwayFromOrigin() ? pastEdge >= kCompletionPixels : pastEdge < Utils::TILE_WIDTH - kCompletionPixels;
    position_to_reach = nextTileEdge();
    push_counter_1 = 0;
}

void Hero::updatePushEnd() {
    keepToLane();
    if (PUSH_END_TWEEN && !hasReached(position_to_reach) && ++push_counter_1 < kLongestPushEnd) {
        setVelocityAhead(kPushSpeed);
        return;
    }
    settlePush();
    setZeroVelocity();
    stateMachine.performAction(END_ACTION);
}

void Hero::settlePush() {
    snapWithBody();
    level.pushesManager->endPush(*this);
}

void Hero::startLeaning() {
    settlePush();
    // The line stopped after the hero had driven its body this frame; the world's step must not carry it off the tile.
    setZeroVelocity();
    body->setLinearVelocity(0, 0);
    playSlot(kPushSlot);
}

double Hero::nextTileEdge() const {
    const int tile = isHorDirection(DIRECTION) ? getTileX() : getTileY();
    return (facesAwayFromOrigin() ? tile + 1 : tile) * Utils::TILE_WIDTH;
}

bool Hero::hasReached(double coordinate) const {
    const double position = isHorDirection(DIRECTION) ? xPos : yPos;
    return facesAwayFromOrigin() ? position >= coordinate : position <= coordinate;
}
