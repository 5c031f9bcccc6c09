/*
 * Plays an old man who stands, and who can be sent shuffling or jumping by a change of state. A
 * jump follows a fixed arc, ends itself and passes into a fall; END_ACTION then leads from falling
 * to walking and from walking to standing. Walking and falling last until a caller performs that
 * action.
 */
#include "entities/npcs/OldManNPC.h"

#include <cmath>

#include "game_utils/Numbers.h"
#include "sprites/GameMovieClip.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kWalkSlot = 2;
constexpr int kJumpSlot = 3;
constexpr double kShuffleSpeed = 0.1;
constexpr platform::Point kJumpCentre{216, 216};
constexpr platform::Point kJumpRadius{24, 16};
constexpr double kJumpRate = 0.03;
constexpr double kTumbleSpeed = 0.75;
constexpr double kTumbleFriction = 0.9;

}  // namespace

OldManNPC::OldManNPC(Level& owner, double x, double y, int direction)
    : NPC(owner, x, y, direction, 1, makeSprite(SpriteKind::OldManNPCSprite)) {
    kind = "OldManNPC";
    initGeometry();
    castShadow();
    stateMachine.setRule(IS_WALKING_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_JUMPING_STATE, END_ACTION, IS_FALLING_STATE);
    stateMachine.setRule(IS_FALLING_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setFunctionToState(IS_WALKING_STATE, [this] { startWalking(); });
    stateMachine.setFunctionToState(IS_JUMPING_STATE, [this] { startJump(); });
    stateMachine.setFunctionToState(IS_FALLING_STATE, [this] { startFall(); });
    standReadyToBow();
}

void OldManNPC::update() {
    NPC::update();
    if (stateMachine.is(IS_WALKING_STATE)) {
        setVelocityAhead(speed);
        xPos += xVel;
        yPos += yVel;
    } else if (stateMachine.is(IS_JUMPING_STATE)) {
        jump();
    } else if (stateMachine.is(IS_FALLING_STATE)) {
        // Friction acts before the move, so the first step is 0.675 pixels; by themselves the
        // steps add up to at most 6.75.
        xVel *= kTumbleFriction;
        xPos += xVel;
    }
}

void OldManNPC::startWalking() {
    playSlot(kWalkSlot);
    speed = kShuffleSpeed;
}

void OldManNPC::startJump() {
    holdJumpPicture(1);
    jumpPhase = 0;
}

void OldManNPC::jump() {
    // The cap at kPi ends the arc level with its start. At 0.03 a frame that takes 105 frames.
    jumpPhase = std::min(jumpPhase + kJumpRate, kPi);
    // The arc uses fixed level coordinates, wherever he stood before: it runs from about (192,
    // 216) over (216, 200) to (240, 216).
    xPos = kJumpCentre.x - std::cos(jumpPhase) * kJumpRadius.x;
    yPos = kJumpCentre.y - std::sin(jumpPhase) * kJumpRadius.y;
    if (jumpPhase >= kPi) stateMachine.performAction(END_ACTION);
}

void OldManNPC::startFall() {
    holdJumpPicture(2);
    xVel = kTumbleSpeed;
}

void OldManNPC::holdJumpPicture(int picture) {
    selectSlot(kJumpSlot);
    currentClip().gotoAndStop(picture);
}
