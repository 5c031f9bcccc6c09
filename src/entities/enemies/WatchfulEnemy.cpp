/*
 * Adds watching and patience to the walker's turns. Each entry into turning raises TURN_COUNTER,
 * and finishTurn then either walks on or starts the trick state given to the constructor. A
 * successful lineUpWithHero sets SAW_HERO, which holds the trick back at the next finished turn.
 */
#include "entities/enemies/WatchfulEnemy.h"

#include <cstdlib>

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/enemies/EnemiesManager.h"
#include "levels/Level.h"

namespace {

constexpr int kSightRange = 4;
constexpr int kLineUpSlack = 1;  // Pixels to either side of a tile's middle.

}  // namespace

WatchfulEnemy::WatchfulEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, State trick,
                             int patience)
    : WalkerEnemy(owner, x, y, direction, row), trickState(trick), turnsBeforeTrick(patience) {}

void WatchfulEnemy::turningAnimation() {
    ++TURN_COUNTER;
    WalkerEnemy::turningAnimation();
}

void WatchfulEnemy::finishTurn() {
    // A sighting puts the trick off without clearing the count. With a patience of 3 it comes
    // after the third turn, or after the fourth if the hero was seen just before the third.
    if (!SAW_HERO && TURN_COUNTER >= turnsBeforeTrick) {
        TURN_COUNTER = 0;
        AVOID_COLLISION_DETECTION = true;
        stateMachine.setState(trickState);
        return;
    }
    SAW_HERO = false;
    WalkerEnemy::finishTurn();
}

bool WatchfulEnemy::isCrossingHero() const {
    return canSeeHeroToward(getSxDirection(), kSightRange) || canSeeHeroToward(getDxDirection(), kSightRange);
}

bool WatchfulEnemy::lineUpWithHero() {
    const Hero& hero = *level.hero;
    if (!isCrossingHero() || hero.isIn(Hero::IS_HURT_STATE) || !isHeroInsideInnerArea()) return false;

    const bool horizontal = isHorDirection(DIRECTION);
    const int intoTile = horizontal ? getTileXDiff(Utils::HALF_TILE_WIDTH) : getTileYDiff(Utils::HALF_TILE_HEIGHT);
    // Turning only near the middle keeps the jump made by centreAlongFacing to about a pixel.
    if (std::abs(intoTile - Utils::HALF_TILE_WIDTH) > kLineUpSlack) return false;

    SAW_HERO = true;
    centreAlongFacing();
    if (horizontal) {
        changeDirection(hero.getMidYPos() > getMidYPos() ? DOWN : UP);
    } else {
        changeDirection(hero.getMidXPos() > getMidXPos() ? RIGHT : LEFT);
    }
    return true;
}

bool WatchfulEnemy::hasTwin() const {
    return level.enemiesManager->anyEnemy([this](const Enemy& other) {
        return other.DIRECTION == DIRECTION && other.kind == kind && sharesTileWith(other) &&
               other.isIn(stateMachine.currentState);
    });
}

bool WatchfulEnemy::climbTo(int target) {
    // The two comparisons give 1, -1 or 0, so it cannot overshoot: from 0 to 3 the third call
    // answers true, and so do later ones.
    z_offset += (z_offset < target) - (z_offset > target);
    return z_offset == target;
}
