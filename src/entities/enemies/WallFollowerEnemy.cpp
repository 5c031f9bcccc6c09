/*
 * Steers a walker that takes side openings on alternate hands, and runs its ducking under and
 * coming up again. While it walks, takeSideOpening and wallCollision choose the way; HIDE_ACTION
 * moves it from walking to hiding, and runState then carries it through unhiding back to walking.
 * IS_DX_TURN holds the side to try next and is copied into IS_TURNING_CLOCKWISE, which
 * preferredSide reads.
 */
#include "entities/enemies/WallFollowerEnemy.h"

#include <algorithm>
#include <cstdlib>

#include "Utils.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/blocks/BlocksManager.h"
#include "platform/display/Image.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action TURN_ACTION{"TURN_ACTION"};
constexpr int kEmergeSlot = 6;
constexpr int kSubmergeSlot = 7;
constexpr int kTilesBetweenTurns = 2;
constexpr int kTilesUntilEitherSide = 3;
constexpr double kTurnSlack = 2;  // Pixels short of a tile from which it may turn there.
constexpr int kHidingFrames = 181;

}  // namespace

// The first side tried is the right hand when facing left or up, else the left hand, so one that
// walks left or right looks up first. The start tile counts as the last turn, so no opening is
// taken before it is two tiles away.
WallFollowerEnemy::WallFollowerEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row)
    : WalkerEnemy(owner, x, y, direction, row),
      IS_DX_TURN(direction == LEFT || direction == UP),
      x_t_last_turn(x_t),
      y_t_last_turn(y_t) {
    stateMachine.setRule(IS_WALKING_STATE, TURN_ACTION, IS_TURNING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, WALL_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, HIDE_ACTION, IS_HIDING_STATE);
    stateMachine.setRule(IS_HIDING_STATE, END_ACTION, IS_UNHIDING_STATE);
    stateMachine.setRule(IS_HIDING_STATE, STUCK_ACTION, IS_STUCK_STATE);
    stateMachine.setRule(IS_UNHIDING_STATE, END_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_UNHIDING_STATE, STUCK_ACTION, IS_STUCK_STATE);

    stateMachine.setFunctionToState(IS_HIDING_STATE, [this] { hidingAnimation(); });
    stateMachine.setFunctionToState(IS_UNHIDING_STATE, [this] { unhidingAnimation(); });
}

void WallFollowerEnemy::runState() {
    if (isIn(IS_HIDING_STATE)) {
        lieLow();
        // Counted after lieLow: with the counters reset on entry, lieLow sees 0 on the first frame
        // and 180 on the last.
        if (++counter_1 >= kHidingFrames) stateMachine.performAction(END_ACTION);
    } else if (isIn(IS_UNHIDING_STATE)) {
        if (currentClip().isComplete()) resurface();
    } else {
        WalkerEnemy::runState();
    }
}

void WallFollowerEnemy::updateScreenPosition(const ScreenCamera& camera) {
    WalkerEnemy::updateScreenPosition(camera);
    // Comes after the base call so that hiding the shadow has the last word.
    if (isDucking()) shadow->visible = false;
}

// The distance runs from the tile of the last side turn, not along the path: after a turn at
// column 5, a walk to 8 and back to 6 counts as 1. Wall turns do not move that tile.
void WallFollowerEnemy::takeSideOpening() {
    IS_TURNING_CLOCKWISE = IS_DX_TURN;
    const int tilesFromLastTurn = std::max(std::abs(x_t - x_t_last_turn), std::abs(y_t - y_t_last_turn));

    if (!isOpenGround(0, preferredSide(), true)) {
        // While both sides stay shut, this makes successive calls look right and left by turns.
        if (tilesFromLastTurn >= kTilesUntilEitherSide) IS_DX_TURN = !IS_DX_TURN;
    } else if (tilesFromLastTurn >= kTilesBetweenTurns && hasReachedTile()) {
        centreAlongFacing();
        x_t_last_turn = x_t;
        y_t_last_turn = y_t;
        // Meant for the next opening; IS_TURNING_CLOCKWISE still holds the side of the present
        // turn.
        IS_DX_TURN = !IS_DX_TURN;
        stateMachine.performAction(TURN_ACTION);
    }
}

bool WallFollowerEnemy::hasReachedTile() const {
    const Step step = stepOf(DIRECTION);
    // Signed distance along the facing: 1.5 pixels short of the tile gives -1.5 and passes, 3
    // short gives -3 and fails.
    const double pastTile = (xPos - x_t * Utils::TILE_WIDTH) * step.x + (yPos - y_t * Utils::TILE_HEIGHT) * step.y;
    return pastTile >= -kTurnSlack;
}

void WallFollowerEnemy::wallCollision() {
    const bool isWayBackFree = getBackTileValue() == LevelData::TILE_FREE;
    changeDirection(isWayBackFree ? getOppositeDirection() : DIRECTION + preferredSide());
    WalkerEnemy::wallCollision();
}

bool WallFollowerEnemy::isBlockComingAtEnemy() const {
    return std::ranges::any_of(level.blocksManager->blocks, [this](const auto& block) {
        if (!block || !block->isMoving() || block->DIRECTION != getOppositeDirection()) return false;
        return isHorDirection(DIRECTION) ? block->getTileMidY() == getTileMidY()
                                         : block->getTileMidX() == getTileMidX();
    });
}

void WallFollowerEnemy::hidingAnimation() {
    playSlot(kSubmergeSlot);
    snapToGrid();
    setZeroVelocity();
    resetCounters();
}

void WallFollowerEnemy::unhidingAnimation() {
    playSlot(kEmergeSlot);
    assignRandomName();
}
