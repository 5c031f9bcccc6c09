/*
 * Runs the life of a loose item as a state machine: it hops in, stands, may blink away, and ends
 * up collected or dead. update() does the work of the current state, while the functions set in
 * defineStates() do what is due on entering one. A pick-up goes from pickUp() through collected()
 * to the subclass's collectedAnimation(). The owner drops the item once `dead` is set.
 */
#include "levels/items/Item.h"

#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/cameras/ScreenCamera.h"
#include "levels/items/ItemsManager.h"
#include "platform/display/Image.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"

namespace {

constexpr platform::Rect kPickUpBox{8, 7, 8, 10};
constexpr double kFirstHopSpeed = -3;
constexpr double kSecondHopSpeed = -2;
constexpr double kGravity = 0.4;
constexpr int kBlinkingFrames = 180;
constexpr double kShadowDrop = 10;
constexpr double kInnerScreenMargin = -8;

}  // namespace

Item::Item(Level& owner, double x, double y) : Entity(owner, x, y, 0) {
    aabb = kPickUpBox;
}

void Item::dropIn(std::unique_ptr<GameSprite> picture) {
    setSprite(std::move(picture));
    setShadow("item_shadow_1_" + std::to_string(Utils::Variable(GameSlot::VARIABLE_WORLD)));
    sprite->name = "item_" + std::to_string(toInt(xPos)) + '_' + std::to_string(toInt(yPos)) + '_' +
                   std::to_string(platform::chance() * 1000);
    // Rules and functions must be in place before the first state is set, because entering it
    // starts the hop.
    defineStates();
    stateMachine.setState(IS_APPEARING_STATE);
}

void Item::defineStates() {
    stateMachine.setRule(IS_APPEARING_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_APPEARING_STATE, COLLECTED_ACTION, IS_COLLECTED_STATE);
    stateMachine.setRule(IS_STANDING_STATE, COLLECTED_ACTION, IS_COLLECTED_STATE);
    stateMachine.setRule(IS_DISAPPEARING_STATE, END_ACTION, IS_DEAD_STATE);
    stateMachine.setRule(IS_DISAPPEARING_STATE, COLLECTED_ACTION, IS_COLLECTED_STATE);
    // The collected state has one way on, to dead, and no rule back to a state that could pay
    // again.
    stateMachine.setRule(IS_COLLECTED_STATE, END_ACTION, IS_DEAD_STATE);

    stateMachine.setFunctionToState(IS_APPEARING_STATE, [this] { appearingAnimation(); });
    // An item that was made to drop in again while blinking may still be hidden.
    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { sprite->visible = true; });
    stateMachine.setFunctionToState(IS_COLLECTED_STATE, [this] { collectedAnimation(); });
    stateMachine.setFunctionToState(IS_DISAPPEARING_STATE, [this] { disappear_counter_1 = 0; });
    stateMachine.setFunctionToState(IS_DEAD_STATE, [this] { dead = true; });
}

void Item::update() {
    Entity::update();
    // The state is copied once, so a change made in one branch is acted on in the next frame and
    // not in this one.
    const State state = stateMachine.currentState;
    if (state == IS_APPEARING_STATE) {
        bounce();
    } else if (state == IS_STANDING_STATE) {
        shine();
        vanishUnderSolidTile();
    } else if (state == IS_DISAPPEARING_STATE) {
        blink();
        vanishUnderSolidTile();
    } else if (state == IS_COLLECTED_STATE) {
        // This is what keeps a collected item around until the update after its pick-up.
        stateMachine.performAction(END_ACTION);
    }
}

void Item::appearingAnimation() {
    sprite->gfxHandleClip().gotoAndPlay(1);
    FIRST_BOUNCE = false;
    zVel = kFirstHopSpeed;
}

// Height and speed are advanced by hand: from a speed of -3 the first hop peaks 12.8 pixels up and
// lands after about 16 frames, and the second, from -2, peaks at 6 and takes about 11. The first
// landing starts the second hop, and the second landing ends the appearing state.
void Item::bounce() {
    zPos += zVel;
    zVel += kGravity;
    if (zPos < 0) return;
    // Cuts off any overshoot below the ground, so that the next hop and the standing picture start
    // level.
    zPos = 0;
    if (FIRST_BOUNCE) {
        stateMachine.performAction(END_ACTION);
        return;
    }
    FIRST_BOUNCE = true;
    zVel = kSecondHopSpeed;
    sprite->gfxHandleClip().gotoAndPlay(2);
}

void Item::shine() {
    GameMovieClip& clip = sprite->gfxHandleClip();
    if (!clip.isComplete()) return;
    // A new random length for the first frame, 2 to 4, is set before each replay, so items do not
    // keep shining in step.
    clip.setFrameDuration(0, toInt(platform::chance() * 3 + 2));
    clip.gotoAndPlay(1);
}

void Item::blink() {
    // The flag belongs to the manager, so all blinking items show and hide together.
    sprite->visible = level.itemsManager->isDisappearingItemVisible;
    if (++disappear_counter_1 >= kBlinkingFrames) stateMachine.performAction(END_ACTION);
}

void Item::vanishUnderSolidTile() {
    // Sets `dead` directly and bypasses the collected state, so a buried item pays nothing by
    // itself.
    if (level.levelData->getTileValueAt(x_t, y_t) == LevelData::TILE_SOLID) dead = true;
}

void Item::updateScreenPosition(const ScreenCamera& camera) {
    sprite->x = std::floor(xPos - camera.xPos());
    sprite->y = std::floor(yPos - camera.yPos() + zPos);
    sprite->updateScreenPosition();
    if (!shadow) return;
    shadow->x = sprite->x;
    // Takes the hop back out, so the shadow stays on the ground. With the ground at screen y 100
    // and zPos at -12.8, the sprite is at 87 and the shadow at 87 + 10 + 13 = 110, the same as for
    // a standing item.
    shadow->y = sprite->y + kShadowDrop - std::floor(zPos);
    shadow->visible = !IS_IN_WATER;
}

bool Item::isInsideInnerScreen() const {
    return isInView(kInnerScreenMargin);
}

bool Item::isTouchedByHero() const {
    return getAABB().intersects(level.hero->getAABB());
}

void Item::checkEntitiesCollision() {
    if (isTouchedByHero()) pickUp();
}

bool Item::blockToItemCollisionDetection(const Entity& block) const {
    return getAABB().intersects(block.getAABB());
}

void Item::blockToItemCollision(const Entity& /*block*/) {
    pickUp();
}

void Item::pickUp() {
    SoundSystem::PlaySound("coin");
    collected();
}

void Item::collected() {
    stateMachine.performAction(COLLECTED_ACTION);
}

bool Item::isCollected() const {
    return stateMachine.isAnyOf(IS_COLLECTED_STATE, IS_DEAD_STATE);
}

void Item::sparkle() {
    level.particlesManager->itemSparkles("yellow", getMidXPos(), getMidYPos(), Utils::WIDTH);
    SoundSystem::PlaySound("coin");
}

void Item::resetDisappearCounter() {
    // The state is forced without asking isCollected(), so the caller has to leave out collected
    // items.
    stateMachine.setState(IS_APPEARING_STATE);
}

void Item::setDisappear() {
    // Without the check, a collected item would return to a state from which it can be collected
    // again.
    if (!isCollected()) stateMachine.setState(IS_DISAPPEARING_STATE);
}

void Item::setLevelCompleteCounter() {
    // Works only on an item that is already blinking, which then ends at its next blink().
    // Entering the disappearing state sets the counter back to 0.
    disappear_counter_1 = kBlinkingFrames;
}
