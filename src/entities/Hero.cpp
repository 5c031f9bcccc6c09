/*
 * Runs the hero as a state machine on top of a physics body. Input methods set the velocity and
 * send actions, the rules choose the next state, and each state's entry picks the animation and
 * starts its work. Every update refreshes tile, water and ice, runs the current state, hands the
 * velocity to the body and reads the position back from it. Since the body has the last word on
 * position, code that moves the hero directly must move the body too, through placeAt.
 */
#include "entities/Hero.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/DirectionArrow.h"
#include "entities/bullets/BulletsManager.h"
#include "game_utils/HeroStats.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/LevelPhysics.h"
#include "levels/cameras/ScreenCamera.h"
#include "levels/items/PowerUpItems.h"
#include "levels/movements/MovementsManager.h"
#include "platform/physics/Body.h"

namespace {

constexpr double kBodyRadius = 10;  // Narrower than a tile, so that gaps between blocks are easy to enter.
constexpr platform::Rect kHurtBox{6, 2, 12, 12};
constexpr int kShadowDrop = 6;

constexpr double kWalkSpeed = 1.5;
constexpr double kMetresPerSecondPerSpeed = 2;
constexpr double kStickDeadZone = 0.25;  // A weaker pull along an axis does not turn the hero.
constexpr double kWaterDrag = 0.75;
constexpr double kIceGrip = 0.025;
constexpr double kIceDamping = 0.98;
constexpr double kGroundDamping = 0.9;
constexpr double kShotSpeed = 4;

constexpr std::array kSpeedByRating{1.0, 1.25, 1.5, 1.75, 2.0};
constexpr std::array kLuckByRating{0.6, 0.8, 1.0, 1.2, 1.4};

double byRating(const std::array<double, 5>& table, int rating) {
    // Ratings outside 1 to 5 take the nearest end of the table, so 0 reads as 1 and 9 as 5.
    return table[static_cast<std::size_t>(std::clamp(rating, 1, 5) - 1)];
}

/// The factor of a power-up that comes in three strengths with consecutive ids.
double boost(int held, int weakest) {
    constexpr std::array kFactors{1.1, 1.2, 1.5};
    // The id after the weakest gives strength 1 and the factor 1.2. Ids below or beyond the three
    // leave the value unchanged.
    const int strength = held - weakest;
    return strength >= 0 && strength < std::ssize(kFactors) ? kFactors[static_cast<std::size_t>(strength)] : 1;
}

/// The physics engine's floats give 96 back as 95.999997, which would make a push end differently from one column to
/// the next. Hundredths of a pixel hide that; the body itself is left as it is.
double cellCoordinate(double bodyCoordinate) {
    // The body is placed by its middle, the entity by its corner. With a half tile of 12, a body
    // at 107.999997 gives 9599.9997 hundredths, which round to 9600 and so to 96.
    return roundHalfUp((bodyCoordinate - Utils::HALF_TILE_WIDTH) * 100) / 100.0;
}

}  // namespace

Hero::Hero(Level& owner, double x, double y, int direction, std::unique_ptr<GameSprite> skin)
    : BrainEntity(owner, x, y, direction),
      body(std::make_unique<platform::Body>(*Utils::m_world,
                                            platform::BodyDefinition{.shape = platform::BodyShape::circle(kBodyRadius),
                                                                     .position = {getMidXPos(), getMidYPos()},
                                                                     .dynamic = true})),
      arrow(std::make_unique<DirectionArrow>()) {
    setSprite(std::move(skin));
    assignRandomName();
    setShadow(getShadowName());
    shadow_y_offset = kShadowDrop;
    Utils::topWorld->addChild(*arrow);
    aabbPhysics = kHurtBox;
    setHeroStats();
    defineRules();
    defineEntries();
    // Comes last because the standing entry plays a slot of the sprite and has to be registered by
    // then.
    stateMachine.setState(IS_STANDING_STATE);
}

// The body and the arrow are complete types here, which their owning pointers need for deletion.
Hero::~Hero() = default;

// Teleporting, winning and reviving interrupt anything, so those states are forced instead of having rules.
void Hero::defineRules() {
    stateMachine.setRule(IS_STANDING_STATE, MOVE_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, END_INPUT_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_STANDING_STATE, SWIPE_ACTION, IS_STANDING_CHANGING_DIRECTION_STATE);
    // A push starts only from walking. From there it either ends with the input, through the
    // push-end state, or turns into leaning when the obstacle does not give way.
    stateMachine.setRule(IS_WALKING_STATE, PUSH_ACTION, IS_PUSHING_STATE);
    stateMachine.setRule(IS_PUSHING_STATE, END_INPUT_ACTION, IS_PUSHING_END_STATE);
    stateMachine.setRule(IS_PUSHING_STATE, CANT_PUSH_ACTION, IS_NOT_PUSHING_STATE);
    stateMachine.setRule(IS_NOT_PUSHING_STATE, END_INPUT_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, ICE_ACTION, IS_SLIDING_STATE);
    stateMachine.setRule(IS_HURT_STATE, GAME_OVER_ACTION, IS_GAME_OVER_STATE);
    for (const State state : {IS_STANDING_CHANGING_DIRECTION_STATE, IS_PUSHING_END_STATE, IS_TELEPORTING_STATE,
                              IS_SLIDING_STATE, IS_NEW_LIFE_STATE}) {
        stateMachine.setRule(state, END_ACTION, IS_STANDING_STATE);
    }
    // Only these states can be hurt by the action. Ending a push, leaning, teleporting, winning
    // and coming back to life have no such rule.
    for (const State state : {IS_STANDING_STATE, IS_STANDING_CHANGING_DIRECTION_STATE, IS_WALKING_STATE,
                              IS_PUSHING_STATE, IS_SLIDING_STATE}) {
        stateMachine.setRule(state, HURT_ACTION, IS_HURT_STATE);
    }
}

void Hero::defineEntries() {
    const auto onEntering = [this](State state, void (Hero::*entry)()) {
        stateMachine.setFunctionToState(state, [this, entry] {
            // Cleared before the entry runs, so each state starts with no hit recorded. Capturing
            // this is sound because an entity cannot be copied and keeps its address.
            hitInThisState = false;
            (this->*entry)();
        });
    };
    onEntering(IS_STANDING_STATE, &Hero::startStanding);
    onEntering(IS_STANDING_CHANGING_DIRECTION_STATE, &Hero::startTurningOnTheSpot);
    onEntering(IS_WALKING_STATE, &Hero::startWalking);
    onEntering(IS_PUSHING_STATE, &Hero::startPush);
    onEntering(IS_PUSHING_END_STATE, &Hero::startPushEnd);
    onEntering(IS_NOT_PUSHING_STATE, &Hero::startLeaning);
    onEntering(IS_SLIDING_STATE, &Hero::startSliding);
    onEntering(IS_TELEPORTING_STATE, &Hero::startTeleport);
    onEntering(IS_LEVEL_WON_STATE, &Hero::startWinPose);
    onEntering(IS_HURT_STATE, &Hero::startHurt);
    onEntering(IS_NEW_LIFE_STATE, &Hero::startNewLife);
    onEntering(IS_GAME_OVER_STATE, &Hero::startGameOver);
}

void Hero::setHeroStats() {
    const auto stats = HeroStats::GetHeroStats(Utils::Variable(GameSlot::VARIABLE_HERO_INDEX));
    speed = byRating(kSpeedByRating, stats.speed);
    luck = byRating(kLuckByRating, stats.luck);
    Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES) = 1;  // One hit ends the attempt.
}

void Hero::update() {
    // Comes first, since the ice test reads the x_t and y_t that it refreshes.
    BrainEntity::update();
    senseIce();
    runState();
    driveBody();  // The position read back is last frame's: the world steps after everyone has moved.
    fadeArrow();
    level.levelPhysics->collisionDetectionMap(*this);
}

void Hero::senseIce() {
    // With this item the hero never counts as on ice, so steering and damping both stay those of
    // firm ground.
    IS_HERO_ON_ICE = level.levelData->getSpecialTileValueAt(x_t, y_t) == LevelData::SPECIAL_ICE &&
                     getPowerUp() != PowerUpItems::ITEM_LUCK_STATS_5;
}

void Hero::runState() {
    // At most one branch runs per frame, so a state entered during a step gets its own step in the
    // next frame. Standing, walking and sliding need none: input and damping move the hero there.
    if (isIn(IS_PUSHING_STATE)) {
        updatePush();
    } else if (isIn(IS_PUSHING_END_STATE)) {
        updatePushEnd();
    } else if (isIn(IS_NOT_PUSHING_STATE)) {
        setZeroVelocity();
    } else if (isIn(IS_TELEPORTING_STATE)) {
        updateTeleport();
    } else if (isIn(IS_HURT_STATE)) {
        updateHurt();
    } else if (isIn(IS_LEVEL_WON_STATE)) {
        updateWinPose();
    } else if (isIn(IS_GAME_OVER_STATE)) {
        updateGameOver();
    }
}

void Hero::driveBody() {
    // Without new input the velocity halves in about 7 frames on the ground (0.9 to the 7th is
    // 0.48) and in about 35 on ice (0.98 to the 35th is 0.49).
    const double damping = IS_HERO_ON_ICE ? kIceDamping : kGroundDamping;
    xVel *= damping;
    yVel *= damping;
    body->setLinearVelocity(xVel, yVel);
    const platform::Point centre = body->position();
    xPos = cellCoordinate(centre.x);
    yPos = cellCoordinate(centre.y);
}

void Hero::fadeArrow() {
    arrow->fade(isIn(IS_WALKING_STATE));
    // Must follow the fade, which sets the visibility from the alpha in every frame and would
    // overwrite this choice.
    if (level.isInCutscene()) arrow->visible = Utils::Variable(GameSlot::VARIABLE_TUTORIAL) == 0;
}

void Hero::updateScreenPosition(const ScreenCamera& camera) {
    BrainEntity::updateScreenPosition(camera);
    arrow->follow({getMidXPos() - camera.xPos(), getMidYPos() - camera.yPos()}, level.movementsManager->swipeControl);
}

void Hero::placeAt(double x, double y) {
    xPos = x;
    yPos = y;
    // Without this the next driveBody would read the old place from the body and undo the move.
    body->moveTo({getMidXPos(), getMidYPos()});
}

void Hero::snapWithBody() {
    snapToClosestTile();
    placeAt(xPos, yPos);
}

void Hero::moveInput(double stickX, double stickY) {
    const double multiplier = getSpeedMultiplier();
    const double pullX = stickX * speed * kMetresPerSecondPerSpeed * multiplier;
    const double pullY = stickY * speed * kMetresPerSecondPerSpeed * multiplier;
    // On the ground the pull replaces the velocity; on ice a fortieth of it is added, so the old
    // motion lingers. A full pull at speed 1.5 without a boost is 1 * 1.5 * 2 = 3 metres per
    // second on the ground, but adds just 0.075 per call on ice.
    xVel = IS_HERO_ON_ICE ? xVel + pullX * kIceGrip : pullX;
    yVel = IS_HERO_ON_ICE ? yVel + pullY * kIceGrip : pullY;
    speed = kWalkSpeed;  // The speed rating only shows in the first step of an attempt.
    faceStick(stickX, stickY);
    stateMachine.performAction(MOVE_ACTION);
}

void Hero::faceStick(double stickX, double stickY) {
    // The axis comes from the velocity, the dead zone from the stick. On ice a hero gliding right
    // with the stick straight up therefore keeps his facing until the upward speed is at least as
    // large. Equal speeds count as vertical.
    const bool sideways = std::abs(xVel) > std::abs(yVel);
    if (std::abs(sideways ? stickX : stickY) <= kStickDeadZone) return;
    const int wanted = sideways ? (xVel > 0 ? RIGHT : LEFT) : (yVel > 0 ? DOWN : UP);
    if (wanted == DIRECTION) return;
    if (isBusyPushing()) {
        // A push has to finish before the hero may turn, so this call only ends it and a later one
        // can turn him.
        endInput();
    } else {
        changeDirection(wanted);
    }
}

void Hero::endInput() {
    // The state decides the meaning: walking and leaning go to standing, pushing goes to its end
    // phase, and states without a rule for it have no transition.
    stateMachine.performAction(END_INPUT_ACTION);
}

void Hero::swipeInput(int direction) {
    // Stored first, because the entry of the turning state reads it while the action is being
    // performed.
    LAST_SWIPE_INPUT = direction;
    stateMachine.performAction(SWIPE_ACTION);
}

void Hero::setKeypad(bool shown) {
    arrow->visible = !shown;
}

void Hero::setSwipeDistanceSpeed(double factor) {
    arrow->setReach(factor);
}

void Hero::cutsceneWalk(int direction) {
    LAST_MOVE_INPUT = direction;
    // Set directly, so the walk begins from any state, even one with no rule for moving.
    stateMachine.setState(IS_WALKING_STATE);
}

void Hero::changeDirection(int direction) {
    BrainEntity::changeDirection(direction);
    // The stored edge belongs to the old facing and would be a wrong turning point for the new
    // one.
    cross_coordinate.reset();
}

void Hero::changeDirectionRoutine() {
    // Zero stands for no direction asked for.
    if (LAST_MOVE_INPUT == 0 || LAST_MOVE_INPUT == DIRECTION) return;
    // Chosen once and kept until the next turn, so the goal stays put while the hero walks toward
    // it.
    if (!cross_coordinate) cross_coordinate = nextTileEdge();
    if (!hasReached(*cross_coordinate)) return;
    // Snapping before the turn puts the hero and his body exactly on the grid, so he leaves along
    // the middle of the new row or column.
    snapWithBody();
    changeDirection(LAST_MOVE_INPUT);
}

void Hero::setInsideWater(bool inside) {
    if (inside) SoundSystem::PlaySound("water");
    selectSlot(inside ? kWaterSlot : kWalkSlot);
}

void Hero::startStanding() {
    playSlot(IS_IN_WATER ? kWaterSlot : kStandSlot);
    // On ice the velocity stays and the hero glides on in his standing picture until the damping
    // wears it down.
    if (!IS_HERO_ON_ICE) setZeroVelocity();
}

void Hero::startWalking() {
    playSlot(IS_IN_WATER ? kWaterSlot : kWalkSlot);
}

void Hero::startTurningOnTheSpot() {
    changeDirection(LAST_SWIPE_INPUT);
    // The turn is complete within the entry, so the state ends at once and runState needs no
    // branch for it.
    stateMachine.performAction(END_ACTION);
}

void Hero::startSliding() {
    SoundSystem::PlaySound("ice");
    playSlot(kStandSlot);
}

int Hero::getPowerUp() const {
    return Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX);
}

double Hero::getSpeedMultiplier() const {
    const bool wading = IS_IN_WATER && getPowerUp() != PowerUpItems::ITEM_LUCK_STATS_4;
    // Boost and drag multiply: the middle strength in water gives 1.2 * 0.75 = 0.9, slower than
    // walking unaided on dry ground.
    return boost(getPowerUp(), PowerUpItems::ITEM_LUCK_STATS_1) * (wading ? kWaterDrag : 1);
}

double Hero::getLuck() const {
    // The rating and the item multiply too, so the best rating with the middle strength gives 1.4
    // * 1.2 = 1.68.
    return luck * boost(getPowerUp(), PowerUpItems::ITEM_LUCK_STATS_16);
}

void Hero::shootBullet() {
    const Step ahead = stepOf(DIRECTION);
    // The bullet starts half a tile ahead of the hero's middle, at the front edge of his cell, and
    // only the axis he faces is shifted.
    level.bulletsManager->pushBullet(makeSprite(SpriteKind::HeroFireBulletSprite),
                                     getMidXPos() + ahead.x * Utils::HALF_TILE_WIDTH,
                                     getMidYPos() + ahead.y * Utils::HALF_TILE_HEIGHT, DIRECTION, kShotSpeed, 1);
}
