/*
 * Switches between walking, chasing and a three-part peek. While she walks, lineUpWithHero() can
 * start a chase of up to 300 frames, during which chase() picks a direction on each tile it lands
 * on exactly. The peek raises the head, looks around and lowers it, each part ending with
 * END_ACTION, and a hero noticed on the way down starts a chase for the next walk. The head and
 * neck are separate display objects placed from z_offset after the body.
 */
#include "entities/enemies/LongNeckLadyEnemy.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "TextureManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/GameSprite.h"

namespace {

constexpr int kPeekSlot = 6;
constexpr int kTurnsBeforePeek = 3;
constexpr int kChaseFrames = 300;
constexpr int kNeckLength = 24;
constexpr int kLookFrames = 61;
constexpr int kStareFrames = 21;
constexpr platform::Point kHeadOffset{-20, -45};
constexpr platform::Point kNeckOffsetFromHead{29, 54};

}  // namespace

LongNeckLadyEnemy::LongNeckLadyEnemy(Level& owner, double x, double y, int direction)
    : WatchfulEnemy(owner, x, y, direction, EnemyTable::LongNeckLadyEnemy, IS_PEEKING_START_STATE, kTurnsBeforePeek),
      neckImage(TextureManager::sTextureAtlas.getTexture("longNeckLadyNeck")) {
    // Both parts join the world hidden; runState() shows them only during the peek states.
    for (platform::DisplayObject* part : std::array<platform::DisplayObject*, 2>{&headSprite, &neckImage}) {
        part->name = "top";
        part->visible = false;
        Utils::world->addChild(*part);
    }

    stateMachine.setRule(IS_PEEKING_START_STATE, END_ACTION, IS_PEEKING_STATE);
    stateMachine.setRule(IS_PEEKING_STATE, END_ACTION, IS_PEEKING_END_STATE);
    stateMachine.setRule(IS_PEEKING_END_STATE, END_ACTION, IS_WALKING_STATE);

    stateMachine.setFunctionToState(IS_PEEKING_START_STATE, [this] { peekingStartAnimation(); });
    stateMachine.setFunctionToState(IS_PEEKING_STATE, [this] { peekingAnimation(); });
    stateMachine.setFunctionToState(IS_PEEKING_END_STATE, [this] { peekingEndAnimation(); });
}

void LongNeckLadyEnemy::runState() {
    if (isIn(IS_PEEKING_START_STATE)) {
        if (climbTo(kNeckLength)) stateMachine.performAction(END_ACTION);
    } else if (isIn(IS_PEEKING_STATE)) {
        lookAround();
    } else if (isIn(IS_PEEKING_END_STATE)) {
        lowerHead();
    } else {
        WatchfulEnemy::runState();
    }
    // Set on each run from the current state, so leaving a peek by any route, not just through
    // END_ACTION, hides both parts.
    headSprite.visible = neckImage.visible =
        stateMachine.isAnyOf(IS_PEEKING_START_STATE, IS_PEEKING_STATE, IS_PEEKING_END_STATE);
}

void LongNeckLadyEnemy::updateScreenPosition(const ScreenCamera& camera) {
    WatchfulEnemy::updateScreenPosition(camera);
    headSprite.x = sprite->x + kHeadOffset.x;
    // The base must place the sprite first, as the head hangs on it and the neck on the head. The
    // offsets -45 and 54 put the neck's top 9 - z_offset from sprite->y, and its height is
    // z_offset, so its lower end stays at 9 while the head rises.
    headSprite.y = sprite->y + kHeadOffset.y - z_offset;
    headSprite.updateScreenPosition();
    neckImage.x = headSprite.x + kNeckOffsetFromHead.x;
    neckImage.y = headSprite.y + kNeckOffsetFromHead.y;
    neckImage.setHeight(z_offset);
}

void LongNeckLadyEnemy::walk() {
    // The chase is dropped before the test below, so steering cannot undo this reversal in the
    // same frame. lineUpWithHero() is still asked and may begin a new chase at once.
    if (hasTwin()) {
        setOppositeDirection();
        IS_CHASING_HERO = false;
    }
    if (IS_CHASING_HERO) {
        chase();
    } else if (lineUpWithHero()) {
        startChase();
    }
    if (isHeroBehindBlockReadyToPush()) retreatIfPossible();
    setVelocityAhead(speed);
}

void LongNeckLadyEnemy::startChase() {
    IS_CHASING_HERO = true;
    chase_hero_counter = 0;
}

void LongNeckLadyEnemy::chase() {
    // The 300th frame ends the chase, but she may still steer in that frame.
    if (++chase_hero_counter >= kChaseFrames) IS_CHASING_HERO = false;
    // Both coordinates must be exact multiples of the tile size; half a pixel off postpones
    // steering.
    if (std::fmod(xPos, Utils::TILE_WIDTH) != 0 || std::fmod(yPos, Utils::TILE_HEIGHT) != 0) return;

    // Stores the present tile and hands back the one where she steered before.
    const Step cameFrom = std::exchange(lastChaseTile, {getTileMidX(), getTileMidY()});
    steerTowardHero();

    // The hero has slipped past her: she walks back, but gives up.
    const Step ahead = stepOf(DIRECTION);
    // Having come from (5, 3) to (6, 3), a turn to LEFT points back at (5, 3) and ends the chase.
    if (getTileMidX() + ahead.x == cameFrom.x && getTileMidY() + ahead.y == cameFrom.y) IS_CHASING_HERO = false;
}

void LongNeckLadyEnemy::steerTowardHero() {
    const int columns = level.hero->getTileMidX() - getTileMidX();
    const int rows = level.hero->getTileMidY() - getTileMidY();
    // The longer distance decides, and a tie goes to the vertical: 3 columns and -2 rows give
    // RIGHT, 2 and -2 give UP.
    const int wanted = std::abs(rows) >= std::abs(columns) ? (rows > 0 ? DOWN : UP) : (columns > 0 ? RIGHT : LEFT);
    // If that tile is taken she keeps her direction.
    if (isFreeToward(wanted)) changeDirection(wanted);
}

GameMovieClip& LongNeckLadyEnemy::headClip() const {
    return headSprite.gfxHandle().gfxHandleClip();
}

void LongNeckLadyEnemy::peekingStartAnimation() {
    playSlot(kPeekSlot);
    headClip().gotoAndStop(1);
}

void LongNeckLadyEnemy::peekingAnimation() {
    headClip().gotoAndPlay(1);
    resetCounters();
}

void LongNeckLadyEnemy::lookAround() {
    // The head finishes its round and stares ahead before it comes down.
    if (++counter_1 <= kLookFrames || headClip().currentFrame() != 0) return;
    // counter_1 is past its limit by now, so only the clip's picture holds her back. Just the
    // frames that get this far count toward the 21 of the stare.
    headClip().gotoAndStop(1);
    if (++counter_2 >= kStareFrames) stateMachine.performAction(END_ACTION);
}

void LongNeckLadyEnemy::peekingEndAnimation() {
    // chase() steers only at exact tile positions, so she is lined up before walking resumes.
    snapToGrid();
}

void LongNeckLadyEnemy::lowerHead() {
    // Asked on each frame of the descent, so the 300 frames count from the last sighting. The flag
    // takes effect when walk() runs again.
    if (isHeroInsideInnerArea() && level.camera->getCameraRect().contains({getMidXPos(), getMidYPos()})) startChase();
    if (climbTo(0)) stateMachine.performAction(END_ACTION);
}
