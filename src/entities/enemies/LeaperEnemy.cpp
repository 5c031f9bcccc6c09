/*
 * Extends the walker with a leap that starts when JUMP_ACTION is performed in the state named by
 * leap.from. Entering the jump stores the take-off point, and fly() then derives position and
 * height afresh each frame from one phase that runs from 0 to pi. The other queries read that same
 * phase, and in all other states the walker's own runState() does the work.
 */
#include "entities/enemies/LeaperEnemy.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "entities/enemies/EnemiesManager.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "platform/display/Image.h"
#include "sprites/GameSprite.h"

namespace {

constexpr double kLeapHeight = 24;

}  // namespace

LeaperEnemy::LeaperEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, const Leap& arc)
    : WalkerEnemy(owner, x, y, direction, row), leap(arc) {
    stateMachine.setRule(leap.from, JUMP_ACTION, IS_JUMPING_STATE);
    stateMachine.setRule(IS_JUMPING_STATE, END_ACTION, leap.from);
    stateMachine.setRule(IS_JUMPING_STATE, STUCK_ACTION, IS_STUCK_STATE);
    stateMachine.setFunctionToState(IS_JUMPING_STATE, [this] { jumpingAnimation(); });
}

void LeaperEnemy::runState() {
    if (isIn(IS_JUMPING_STATE)) {
        fly();
        return;
    }
    WalkerEnemy::runState();
}

void LeaperEnemy::jumpingAnimation() {
    setZeroVelocity();  // Grid collision ignores an entity without velocity.
    jumpStartX = xPos;
    jumpStartY = yPos;
    jump_sin_value = 0;
}

void LeaperEnemy::fly() {
    // The phase is cut off at exactly kPi, so the equality test below is reliable and the landing
    // point is exact. With a step of 0.1 and a multiplier of 1, the 32nd frame would reach 3.2 and
    // is held at kPi.
    jump_sin_value = std::min(jump_sin_value + leap.phaseStep * level.enemiesManager->ENEMY_SPEED_MULT, kPi);
    const bool hasLanded = jump_sin_value == kPi;
    const double distance = jump_sin_value / kPi * (leap.tiles * Utils::TILE_WIDTH);
    const Step step = stepOf(DIRECTION);
    xPos = jumpStartX + step.x * distance;
    yPos = jumpStartY + step.y * distance;
    // Negative is up: at pi / 2 the offset is -24. Landing writes 0 outright because std::sin(kPi)
    // is not exactly zero.
    zOffset = hasLanded ? 0 : -std::sin(jump_sin_value) * kLeapHeight;
    sprite->name = "top";
    if (hasLanded) stateMachine.performAction(END_ACTION);
}

bool LeaperEnemy::isFalling() const {
    return isIn(IS_JUMPING_STATE) && jump_sin_value >= kPi / 2;
}

bool LeaperEnemy::isOutOfReach() const {
    // Between a quarter and three quarters of the phase it is at least about 17 of the 24 pixels
    // up.
    return isIn(IS_JUMPING_STATE) && jump_sin_value >= kPi * 0.25 && jump_sin_value <= kPi * 0.75;
}

void LeaperEnemy::squishedAnimation() {
    // Once squished it leaves the jumping state, so fly() no longer brings the height back to 0.
    zOffset = 0;
    WalkerEnemy::squishedAnimation();
}

void LeaperEnemy::updateScreenPosition(const ScreenCamera& camera) {
    WalkerEnemy::updateScreenPosition(camera);
    // The base has already put zOffset into sprite->y. Taking it out again keeps the shadow on the
    // ground: at -24 the sprite is 24 higher and the shadow is moved 24 down from it.
    shadow->y = sprite->y + shadow_y_offset + toInt(-zOffset);
    shadow->visible = sprite->visible;  // Over water too.
}
