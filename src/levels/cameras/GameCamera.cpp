/*
 * Moves the level's view between the hero and the centre of the playing area, keeps it within
 * margins and adds a fading shake. `init` needs the hero and the level data, and sets the margins.
 * In each `update`, `follow` places the view and may change state, then the view is clamped, and
 * the shake goes last into separate offsets, so it can carry the view past the margins.
 */
#include "levels/cameras/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/Easings.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr Action INSIDE_ACTION{"INSIDE_ACTION"};
constexpr Action OUTSIDE_ACTION{"OUTSIDE_ACTION"};
constexpr Action MOVE_DONE_ACTION{"END_ACTION"};

constexpr double kMoveSeconds = 1;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kShakeDecay = 0.85;
constexpr double kPowerThatWobblesBlocks = 6;

/// Narrows the view's range on one axis by whole tiles at both ends, but never so far that it hides the outer area.
void trimMargins(double& low, double& high, int levelSize, double viewSize, double outerAreaStart) {
    // Halving whole tiles keeps both ends equal: a level 7 tiles longer than the view loses 3 at
    // each end, which leaves 1 tile to scroll. At 0 the margins from the level data stay.
    const int tilesAtEachEnd = toInt((levelSize - viewSize) / Utils::TILE_WIDTH) / 2;
    if (tilesAtEachEnd > 0) {
        low = tilesAtEachEnd * Utils::TILE_WIDTH;
        high = levelSize - low;
    }
    while (low > outerAreaStart) {
        low -= Utils::TILE_WIDTH;
        high += Utils::TILE_WIDTH;
    }
}

double keptWithin(double position, double size, double low, double high) {
    if (position < low) return low;
    return position + size > high ? high - size : position;
}

}  // namespace

GameCamera::GameCamera(Level& level) : level_(level) {
    stateMachine.setRule(IS_CENTERED_ON_MAP_STATE, OUTSIDE_ACTION, IS_MOVING_TO_HERO_STATE);
    stateMachine.setRule(IS_MOVING_TO_HERO_STATE, MOVE_DONE_ACTION, IS_CENTERED_ON_HERO_STATE);
    stateMachine.setRule(IS_MOVING_TO_HERO_STATE, INSIDE_ACTION, IS_MOVING_TO_MAP_STATE);
    stateMachine.setRule(IS_CENTERED_ON_HERO_STATE, INSIDE_ACTION, IS_MOVING_TO_MAP_STATE);
    stateMachine.setRule(IS_MOVING_TO_MAP_STATE, MOVE_DONE_ACTION, IS_CENTERED_ON_MAP_STATE);
    stateMachine.setRule(IS_MOVING_TO_MAP_STATE, OUTSIDE_ACTION, IS_MOVING_TO_HERO_STATE);
    // No rule leads into this state, so it has to be set directly, and the end of its move is the
    // only way out by rule.
    stateMachine.setRule(IS_CENTERING_ON_HERO_STATE, MOVE_DONE_ACTION, IS_CENTERED_ON_HERO_STATE);
    for (const State move : {IS_MOVING_TO_HERO_STATE, IS_MOVING_TO_MAP_STATE, IS_CENTERING_ON_HERO_STATE}) {
        stateMachine.setFunctionToState(move, [this] { startMove(); });
    }
    stateMachine.setState(IS_CENTERED_ON_MAP_STATE);
}

void GameCamera::init() {
    const LevelData& data = *level_.levelData;
    LEFT_MARGIN = data.LEFT_MARGIN;
    RIGHT_MARGIN = data.RIGHT_MARGIN;
    TOP_MARGIN = data.TOP_MARGIN;
    BOTTOM_MARGIN = data.BOTTOM_MARGIN;
    trimMargins(TOP_MARGIN, BOTTOM_MARGIN, data.LEVEL_HEIGHT, HEIGHT, data.OUTER_AREA.y);
    trimMargins(LEFT_MARGIN, RIGHT_MARGIN, data.LEVEL_WIDTH, WIDTH, data.OUTER_AREA.x);
    placeAt(heroPoint());
    if (data.IS_BIG_LEVEL) setCenteredOnHero();
}

void GameCamera::update() {
    follow();
    x = keptWithin(x, WIDTH, LEFT_MARGIN, RIGHT_MARGIN);
    y = keptWithin(y, HEIGHT, TOP_MARGIN, BOTTOM_MARGIN);
    updateShake();
}

void GameCamera::setCenteredOnHero() {
    stateMachine.setState(IS_CENTERED_ON_HERO_STATE);
}

bool GameCamera::isCenteredOnMap() const {
    return stateMachine.is(IS_CENTERED_ON_MAP_STATE);
}

platform::Point GameCamera::heroPoint() const {
    return {level_.hero->getMidXPos() - HALF_WIDTH, level_.hero->getMidYPos() - HALF_HEIGHT};
}

platform::Point GameCamera::mapPoint() const {
    return {level_.levelData->getLevelCenterX() - HALF_WIDTH, level_.levelData->getLevelCenterY() - HALF_HEIGHT};
}

void GameCamera::placeAt(platform::Point corner) {
    x = corner.x;
    y = corner.y;
}

// Starting from the current corner lets a move that is reversed halfway turn back without a jump.
void GameCamera::startMove() {
    moveStart_ = {x, y};
    moveSeconds_ = 0;
}

void GameCamera::easeTo(platform::Point target) {
    // The cap makes the move end exactly on the target, which is read anew each frame and may be a
    // running hero. After half a second the view has covered 1 - 0.5^3 = 87.5% of the way.
    moveSeconds_ = std::min(moveSeconds_ + kFrameSeconds, kMoveSeconds);
    x = Easings::easeOutCubic(moveSeconds_, moveStart_.x, target.x - moveStart_.x, kMoveSeconds);
    y = Easings::easeOutCubic(moveSeconds_, moveStart_.y, target.y - moveStart_.y, kMoveSeconds);
}

void GameCamera::follow() {
    const bool onMap = stateMachine.isAnyOf(IS_MOVING_TO_MAP_STATE, IS_CENTERED_ON_MAP_STATE);
    const bool moving = !stateMachine.isAnyOf(IS_CENTERED_ON_HERO_STATE, IS_CENTERED_ON_MAP_STATE);
    const platform::Point target = onMap ? mapPoint() : heroPoint();
    moving ? easeTo(target) : placeAt(target);

    const LevelData& data = *level_.levelData;
    const bool inside = data.INNER_AREA.contains({level_.hero->getMidXPos(), level_.hero->getMidYPos()});
    const bool watchesArea = !data.IS_BIG_LEVEL && !stateMachine.is(IS_CENTERING_ON_HERO_STATE);
    // Crossing the border is tested before the end of a move, so it wins when both fall in one
    // frame. With the view on the map and the hero outside, `inside` is false and `onMap` true,
    // which gives OUTSIDE_ACTION.
    if (watchesArea && inside != onMap) {
        stateMachine.performAction(inside ? INSIDE_ACTION : OUTSIDE_ACTION);
    } else if (moving && moveSeconds_ >= kMoveSeconds) {
        stateMachine.performAction(MOVE_DONE_ACTION);
    }
}

void GameCamera::shake(double power, int time) {
    startShake(Shake::kRandom, power, time);
}

void GameCamera::horShake(double power, bool leftSide) {
    startShake(Shake::kHorizontal, leftSide ? -power : power, -1);
}

void GameCamera::verShake(double power, bool topSide) {
    startShake(Shake::kVertical, topSide ? -power : power, -1);
}

void GameCamera::startShake(Shake kind, double power, int time) {
    // Shakes along one axis may carry a negative power, hence the absolute value. A new shake
    // replaces the one that is running, even a stronger one.
    if (std::abs(power) >= kPowerThatWobblesBlocks) level_.shake();
    shake_ = kind;
    shakePower = power;
    quakeTime = time;
}

void GameCamera::updateShake() {
    if (shake_ == Shake::kNone) return;
    if (shake_ == Shake::kRandom) {
        const double angle = platform::chance() * 2 * kPi;
        xShake = std::sin(angle) * shakePower;
        yShake = std::cos(angle) * shakePower;
    } else {
        xShake = shake_ == Shake::kHorizontal ? shakePower : 0;
        yShake = shake_ == Shake::kVertical ? shakePower : 0;
        // Swaps sides each frame: with the decay below, `horShake(6)` gives -6, 5.1, -4.335 and so
        // on.
        shakePower = -shakePower;
    }
    // With a time of -1 the decay starts in the first frame, and a power of 6 drops below 1 on the
    // 12th, which ends the shake.
    if (quakeTime-- < 0) shakePower *= kShakeDecay;
    if (std::abs(shakePower) < 1) {
        shake_ = Shake::kNone;
        shakePower = xShake = yShake = 0;
    }
}
