/*
 * Runs a ghost through its states: a ring closes while it appears, then it hovers, then drifts
 * toward the hero until disappear() opens the ring again and ends it. Following the hero is a side
 * path that places it behind the hero and returns to walking. update() decides the states and
 * moves the ghost, but the ring's radius changes in updateScreenPosition(), so appearing and
 * disappearing advance only while the screen position is being updated and play is not frozen.
 */
#include "entities/enemies/HurryUpEnemy.h"

#include <algorithm>
#include <cmath>

#include "SoundSystem.h"
#include "TextureManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action WALK_ACTION{"WALK_ACTION"};
constexpr double kFullTurn = 2 * kPi;
constexpr double kSpeed = 0.5;
constexpr int kHoverFrames = 62;
constexpr int kTilesBehindHero = 4;
constexpr double kFloatHeight = 32;
constexpr double kPounceHeight = 8;
constexpr double kPounceSpeed = 3;
constexpr double kBobStep = 0.25;
constexpr double kBobHeight = 3;
constexpr double kSpinStep = 0.1;
constexpr double kRingClosingSpeed = 1;
constexpr double kRingOpeningSpeed = 2;
constexpr double kRingGoneRadius = 256;

}  // namespace

HurryUpEnemy::HurryUpEnemy(Level& owner, double x, double y, int direction) : Enemy(owner, x, y, direction) {
    kind = "HurryUpEnemy";
    // Keeps leaveIfOutside() from removing it when it drifts, or is placed behind the hero, beyond
    // the outer area.
    IS_MINION = false;
    aabbPhysics = {3, 0, 0, 0};
    redAABB = {9, 9, 6, 6};
    zOffset = -kFloatHeight;

    setSprite(makeSprite(SpriteKind::HurryUpEnemySprite));
    sprite->name = "top";
    setShadow(getShadowName());
    shadow_y_offset = 6;
    buildRing();

    defineStates();
    stateMachine.setState(IS_APPEARING_STATE);
}

void HurryUpEnemy::buildRing() {
    for (platform::Image& image : appearImages) {
        image.texture = TextureManager::sTextureAtlas.getTexture("hurryUpEnemyStandFrontSpriteAnim_a");
        image.setPivot(4, 10);  // As the sprite's facing groups.
        Utils::topWorld->addChild(image);
    }
    // The appearing state is not set yet, so this first call opens the ring from 192 to 194;
    // closing it then takes 194 updates.
    spinRing(*level.camera);
}

void HurryUpEnemy::defineStates() {
    stateMachine.setRule(IS_APPEARING_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_STANDING_STATE, WALK_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_DISAPPEARING_STATE, END_ACTION, IS_DEAD_STATE);
    stateMachine.setRule(IS_FOLLOWING_HERO_STATE, END_ACTION, IS_WALKING_STATE);

    stateMachine.setFunctionToState(IS_APPEARING_STATE, [this] { appearingAnimation(); });
    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(IS_WALKING_STATE, [this] { walkingAnimation(); });
    stateMachine.setFunctionToState(IS_DISAPPEARING_STATE, [this] { disappearingAnimation(); });
    stateMachine.setFunctionToState(IS_FOLLOWING_HERO_STATE, [this] { show(false, false); });
}

void HurryUpEnemy::appearingAnimation() {
    SoundSystem::PlaySound("death");
    show(false, true);
}

void HurryUpEnemy::standingAnimation() {
    playSlot(1);
    resetCounters();
}

void HurryUpEnemy::walkingAnimation() {
    faceHero(UP);
    speed = kSpeed;
    resetCounters();
}

void HurryUpEnemy::disappearingAnimation() {
    SoundSystem::PlaySound("death");
    setZeroVelocity();
    resetCounters();
}

// Repeated calls are ignored, so the closing sound and the counters do not start over.
void HurryUpEnemy::disappear() {
    if (!isIn(IS_DISAPPEARING_STATE) && !isIn(IS_DEAD_STATE)) stateMachine.setState(IS_DISAPPEARING_STATE);
}

// The inherited answer is isOutOfReach(), which is true here at all times; without this override
// the ghost could never hurt the hero.
bool HurryUpEnemy::isHarmless() const {
    return stateMachine.isAnyOf(IS_APPEARING_STATE, IS_STANDING_STATE, IS_DISAPPEARING_STATE);
}

bool HurryUpEnemy::enemyToHeroCollisionDetection(const Hero& hero) {
    // Kept so that updateFreeze() lowers the ghost only if it was the one touching the hero.
    ATTACKED_HERO = Enemy::enemyToHeroCollisionDetection(hero);
    return ATTACKED_HERO;
}

void HurryUpEnemy::update() {
    Enemy::update();
    runState();
    xPos += xVel;  // No power-up slows it.
    yPos += yVel;
}

void HurryUpEnemy::updateFreeze() {
    if (ATTACKED_HERO && level.hero->isIn(Hero::IS_HURT_STATE)) {
        // Sinks 3 pixels per call from a height of 32 and stops at 8, which takes eight calls.
        zOffset = std::min(zOffset + kPounceSpeed, -kPounceHeight);
    }
}

void HurryUpEnemy::runState() {
    if (isIn(IS_APPEARING_STATE)) {
        condense();
    } else if (isIn(IS_STANDING_STATE)) {
        hover();
    } else if (isIn(IS_WALKING_STATE)) {
        drift();
    } else if (isIn(IS_DISAPPEARING_STATE)) {
        dissolve();
    } else if (isIn(IS_FOLLOWING_HERO_STATE)) {
        appearBehindHero();
    }
}

void HurryUpEnemy::condense() {
    if (spin_radius > 0) return;
    show(true, false);
    stateMachine.performAction(END_ACTION);
}

void HurryUpEnemy::hover() {
    if (++counter_1 >= kHoverFrames) stateMachine.performAction(WALK_ACTION);
    bob();
}

// The result of reAimInFlight() is not needed: the velocity is set anew every frame from whichever
// direction the ghost now faces.
void HurryUpEnemy::drift() {
    reAimInFlight();
    setVelocityAhead(speed);
    bob();
}

void HurryUpEnemy::dissolve() {
    // Climbs back one pixel per frame after a pounce, from 8 to at most 32 above the ground.
    zOffset = std::max(zOffset - 1, -kFloatHeight);
    if (++counter_1 == 2) show(false, true);
    // From a closed ring, opening by 2 per update reaches 256 after 128 updates.
    if (spin_radius >= kRingGoneRadius) stateMachine.performAction(END_ACTION);
}

// A hero facing right gets the ghost four tiles to the left. Ending the state enters walking,
// which turns the ghost toward the hero.
void HurryUpEnemy::appearBehindHero() {
    const Hero& hero = *level.hero;
    const Step ahead = stepOf(hero.DIRECTION);
    xPos = hero.xPos - ahead.x * kTilesBehindHero * Utils::TILE_WIDTH;
    yPos = hero.yPos - ahead.y * kTilesBehindHero * Utils::TILE_HEIGHT;
    show(true, false);
    stateMachine.performAction(END_ACTION);
}

void HurryUpEnemy::bob() {
    // The wrap keeps the phase within one turn; at 0.25 per frame a full bob takes about 25
    // frames.
    float_sin = std::fmod(float_sin + kBobStep, kFullTurn);
    float_offset = std::sin(float_sin) * kBobHeight;
}

void HurryUpEnemy::show(bool ghost, bool ring) {
    sprite->visible = ghost;
    for (platform::Image& image : appearImages) image.visible = ring;
}

void HurryUpEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    // Written after the base call so that the bobbing offset is part of the final height.
    sprite->y = std::floor(yPos + zOffset + float_offset - camera.yPos());
    if (!Utils::FreezeOn && (isIn(IS_APPEARING_STATE) || isIn(IS_DISAPPEARING_STATE))) spinRing(camera);
}

// Places the six images 60 degrees apart around the ghost. Each call also flips their visibility,
// which makes the ring flicker, and the radius is held at 0 so that condense() can detect the
// closed ring.
void HurryUpEnemy::spinRing(const ScreenCamera& camera) {
    spin_angle += kSpinStep;
    spin_radius = std::max(spin_radius + (isIn(IS_APPEARING_STATE) ? -kRingClosingSpeed : kRingOpeningSpeed), 0.0);

    double angle = spin_angle;
    for (platform::Image& image : appearImages) {
        image.x = std::floor(xPos + std::sin(angle) * spin_radius) - camera.xPos();
        image.y = std::floor(yPos + zOffset + float_offset + std::cos(angle) * spin_radius) - camera.yPos();
        image.visible = !image.visible;
        angle += kFullTurn / static_cast<double>(appearImages.size());
    }
}
