/*
 * Drives an enemy through a state machine: entry functions prepare picture, speed and direction,
 * and runState() does the work of each frame. The states set a velocity, move() applies it, and
 * the map collision comes last. WALL_ACTION leads from walking to turning, where chooseDirection()
 * picks a way out, if need be through a block. Subclasses override walk(), stand() and the entry
 * functions, and add rules after this constructor has set up the basic ones.
 */
#include "entities/enemies/WalkerEnemy.h"

#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/enemies/EnemiesManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/LevelPhysics.h"
#include "levels/cameras/ScreenCamera.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr platform::Rect kBlockCatchBox{3, 0, 18, 18};
constexpr double kThruBlockSpeed = 0.5;
constexpr int kStuckTurnFrames = 10;

}  // namespace

WalkerEnemy::WalkerEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row)
    : Enemy(owner, x, y, direction), IS_TURNING_CLOCKWISE(row.clockwise), traits(row) {
    kind = traits.name;
    energy = traits.energy;
    IS_ALLOWED_TO_ENTER_WATER = traits.swims;
    aabbPhysics = kBlockCatchBox;
    // Records the starting tile, so that it does not count as newly entered.
    noteNewTile();

    setSprite(makeSprite(traits.sprite));
    assignRandomName();
    setShadow(getShadowName());
    shadow_y_offset = traits.shadowOffset;

    // The rules and entry functions have to be in place before the first state is set.
    defineStates();
    // runState() has no branch for this state, so it does nothing there until startLevel()
    // performs END_ACTION.
    stateMachine.setState(IS_LEVEL_START_STATE);
}

void WalkerEnemy::defineStates() {
    stateMachine.setRule(IS_LEVEL_START_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_STANDING_STATE, WALK_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, STOP_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, WALL_ACTION, IS_TURNING_STATE);
    stateMachine.setRule(IS_TURNING_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_TURNING_STATE, GO_THRU_BLOCK_ACTION, IS_WALKING_THRU_BLOCK_STATE);
    stateMachine.setRule(IS_WALKING_THRU_BLOCK_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_STUCK_STATE, END_ACTION, IS_WALKING_STATE);
    for (State state : {IS_STANDING_STATE, IS_WALKING_STATE, IS_TURNING_STATE, IS_WALKING_THRU_BLOCK_STATE}) {
        stateMachine.setRule(state, STUCK_ACTION, IS_STUCK_STATE);
    }

    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(IS_WALKING_STATE, [this] { walkingAnimation(); });
    stateMachine.setFunctionToState(IS_TURNING_STATE, [this] { turningAnimation(); });
    stateMachine.setFunctionToState(IS_WALKING_THRU_BLOCK_STATE, [this] { walkingThruBlockAnimation(); });
    // The qualified call skips overrides, so getting stuck does not run what a subclass adds to
    // its stand, such as a stalker clearing its tile count.
    stateMachine.setFunctionToState(IS_STUCK_STATE, [this] { WalkerEnemy::standingAnimation(); });
}

void WalkerEnemy::startLevel() {
    stateMachine.performAction(END_ACTION);
}

void WalkerEnemy::wallCollision() {
    stateMachine.performAction(WALL_ACTION);
}

void WalkerEnemy::update() {
    Enemy::update();
    runState();
    move();
    // Checked on the position just reached. It is off while passing through a block, which would
    // otherwise stop the enemy.
    if (!AVOID_COLLISION_DETECTION) level.levelPhysics->collisionDetectionMap(*this);
}

void WalkerEnemy::runState() {
    if (isIn(IS_WALKING_STATE)) {
        walk();
    } else if (isIn(IS_STANDING_STATE)) {
        stand();
    } else if (isIn(IS_TURNING_STATE)) {
        finishTurn();
    } else if (isIn(IS_WALKING_THRU_BLOCK_STATE)) {
        walk();
        passThroughBlock();
    } else if (isIn(IS_STUCK_STATE)) {
        spinUntilFree();
    }
}

void WalkerEnemy::move() {
    const EnemiesManager& roster = *level.enemiesManager;
    // The multipliers scale the movement and leave the velocity alone, so the enemy resumes at its
    // old pace when they change back.
    xPos += xVel * roster.FREEZE_SPEED_MULT * roster.ENEMY_SPEED_MULT;
    yPos += yVel * roster.FREEZE_SPEED_MULT * roster.ENEMY_SPEED_MULT;
}

void WalkerEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    sprite->y = std::floor(yPos + zOffset - camera.yPos());  // The shadow stays on the ground.
}

void WalkerEnemy::stand() {
    stateMachine.performAction(WALK_ACTION);
}

void WalkerEnemy::walk() {
    setVelocityAhead(speed);
}

void WalkerEnemy::finishTurn() {
    stateMachine.performAction(END_ACTION);
}

void WalkerEnemy::standingAnimation() {
    playSlot(kStandSlot);
    setZeroVelocity();
    counter_1 = 0;
}

void WalkerEnemy::walkingAnimation() {
    // Undoes what passing through a block leaves behind: collisions off, a sprite that may be on
    // the hidden half of its blinking, and the slower speed.
    AVOID_COLLISION_DETECTION = false;
    sprite->visible = true;
    showWalk();
    speed = traits.speed;
}

void WalkerEnemy::turningAnimation() {
    if (traits.standsToTurn) playSlot(kStandSlot);
    setZeroVelocity();
    counter_1 = 0;
    // Stays last: it can perform GO_THRU_BLOCK_ACTION and enter the next state from in here, and
    // anything after it would disturb what that state has just set up.
    chooseDirection();
}

void WalkerEnemy::squishedAnimation() {
    Enemy::squishedAnimation();
    playSlot(kSquishedSlot);
}

void WalkerEnemy::hurtAnimation() {
    Enemy::hurtAnimation();
    holdPose(kHurtSlot, 1);
    sprite->filter.reset();
    setZeroVelocity();
}

void WalkerEnemy::holdPose(int slot, int picture) {
    selectSlot(slot);
    currentClip().gotoAndStop(picture);
}

void WalkerEnemy::chooseDirection() {
    // Tries the preferred side, the other side, the block ahead and finally the way back. Taking
    // the other side or going back also flips the turning sense; going through a block keeps it.
    const int side = preferredSide();
    if (isSideOpen(side)) {
        changeDirection(DIRECTION + side);
    } else if (isSideOpen(-side)) {
        IS_TURNING_CLOCKWISE = !IS_TURNING_CLOCKWISE;
        changeDirection(DIRECTION - side);
    } else if (isBlockAheadJumpable()) {
        stateMachine.performAction(GO_THRU_BLOCK_ACTION);
    } else {
        IS_TURNING_CLOCKWISE = !IS_TURNING_CLOCKWISE;
        setOppositeDirection();
    }
}

bool WalkerEnemy::isSideOpen(int side) const {
    // The board, water and spikes look open from here: the enemy bumps into them and turns again.
    return probeTileValue(0, side, !IS_ALLOWED_TO_EXIT_INNER_AREA) == LevelData::TILE_FREE;
}

void WalkerEnemy::centreAlongFacing() {
    const int tile = isHorDirection(DIRECTION) ? getTileMidX() : getTileMidY();
    // Moves only the coordinate along the facing and leaves the other as it is. TILE_WIDTH serves
    // for rows too, which relies on square tiles.
    positionAlongFacing() = tile * Utils::TILE_WIDTH;
}

platform::Point WalkerEnemy::centreOfTile(int column, int row) {
    return {(column + 0.5) * Utils::TILE_WIDTH, (row + 0.5) * Utils::TILE_HEIGHT};
}

bool WalkerEnemy::isFreeToward(int direction) const {
    const Step step = stepOf(direction);
    return level.levelData->getTileValueAt(getTileMidX() + step.x, getTileMidY() + step.y) == LevelData::TILE_FREE;
}

bool WalkerEnemy::sharesTileWith(const Enemy& other) const {
    // The identity test is needed because a search over all enemies also meets this one.
    return &other != this && other.getTileMidX() == getTileMidX() && other.getTileMidY() == getTileMidY();
}

bool WalkerEnemy::noteNewTile() {
    // True once per tile entered: a second call on the same tile returns false, so callers must
    // act on the first.
    if (getTileMidX() == last_tile_x && getTileMidY() == last_tile_y) return false;
    last_tile_x = getTileMidX();
    last_tile_y = getTileMidY();
    return true;
}

bool WalkerEnemy::isHeroBehindBlockReadyToPush() const {
    const Hero& hero = *level.hero;
    // Only a push across its path matters; a hero facing along the same axis is ignored.
    if (isHorDirection(hero.DIRECTION) == isHorDirection(DIRECTION)) return false;

    const Step ahead = stepOf(DIRECTION);
    const Step push = stepOf(hero.DIRECTION);
    // Works back from the tile ahead, where the pushed block would arrive. For an enemy at (5, 5)
    // facing RIGHT and a hero facing DOWN, that tile is (6, 5), so the block must be at (6, 4) and
    // the hero at (6, 3).
    const int blockColumn = getTileMidX() + ahead.x - push.x;
    const int blockRow = getTileMidY() + ahead.y - push.y;
    return hero.getTileMidX() == blockColumn - push.x && hero.getTileMidY() == blockRow - push.y &&
           level.levelData->getTileValueAt(blockColumn, blockRow) == LevelData::TILE_SOLID;
}

void WalkerEnemy::retreatIfPossible() {
    // With the tile behind it taken, it keeps going as before.
    if (getBackTileValue(true) == LevelData::TILE_FREE) setOppositeDirection();
}

void WalkerEnemy::walkingThruBlockAnimation() {
    AVOID_COLLISION_DETECTION = true;
    playSlot(kWalkSlot);
    // Lasts until walkingAnimation() restores the speed from the traits.
    speed = kThruBlockSpeed;
    const Step step = stepOf(DIRECTION);
    // The block is one tile ahead, so the goal is the tile beyond it: from column 4 facing LEFT,
    // column 2.
    const int tile = isHorDirection(DIRECTION) ? getTileMidX() + 2 * step.x : getTileMidY() + 2 * step.y;
    walk_thru_block_target = tile * Utils::TILE_WIDTH;
}

void WalkerEnemy::passThroughBlock() {
    toggleVisibility();
    const Step step = stepOf(DIRECTION);
    // The sign of the step makes the test work both ways. Heading LEFT for 48, position 60 gives
    // 12 * -1 = -12 and goes on, while 47 gives 1 and has arrived.
    if ((positionAlongFacing() - walk_thru_block_target) * (step.x + step.y) < 0) return;
    // Takes back an overshoot, so it leaves the block exactly on the grid.
    positionAlongFacing() = walk_thru_block_target;
    stateMachine.performAction(END_ACTION);
}

void WalkerEnemy::spinUntilFree() {
    // Turns a quarter every 10 frames.
    if (++counter_1 >= kStuckTurnFrames) {
        counter_1 = 0;
        changeDirection(DIRECTION + 1);
    }
    // Asked on every frame, not just after a turn, so it walks off as soon as there is room, in
    // whatever direction it then faces.
    if (!isStuck(true)) stateMachine.performAction(END_ACTION);
}
