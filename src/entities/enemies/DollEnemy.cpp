/*
 * Forces the front view on a walker by selecting the `DOWN` frame again around the base class's
 * work, in the walking and hurt states.
 */
#include "entities/enemies/DollEnemy.h"

#include "platform/display/Image.h"
#include "sprites/GameSprite.h"

void DollEnemy::runState() {
    if (isIn(IS_HURT_STATE)) {
        // This loses the walking direction, so a subclass that needs it must save it in
        // `hurtAnimation`.
        DIRECTION = DOWN;
        sprite->gotoAndStop(DOWN);
        holdPose(kHurtSlot, 1);
    }
    WalkerEnemy::runState();
}

void DollEnemy::showWalk() {
    // Not restarted, so that the waddle does not stutter at walls.
    sprite->gotoAndStop(DOWN);
    selectSlot(kWalkSlot);
}

void DollEnemy::hurtAnimation() {
    sprite->gotoAndStop(DOWN);
    WalkerEnemy::hurtAnimation();
}

void DollEnemy::updateScreenPosition(const ScreenCamera& camera) {
    WalkerEnemy::updateScreenPosition(camera);
    shadow->visible = sprite->visible;
    if (!isIn(IS_WALKING_STATE) && !isIn(IS_HURT_STATE)) return;
    // Repeated after the base call, so that the front view is what gets placed on the screen.
    sprite->gotoAndStop(DOWN);
    sprite->updateScreenPosition();
}
