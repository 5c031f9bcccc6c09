#pragma once

#include "entities/enemies/WalkerEnemy.h"

/// A walker that turns onto the hero's line when it crosses it, and tries its trick after too many fruitless turns.
class WatchfulEnemy : public WalkerEnemy {
protected:
    WatchfulEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, State trick, int patience);

    /// Turns toward a hero in sight to either side, if it is in the middle of a tile. Answers whether it did.
    bool lineUpWithHero();
    /// Another of its kind is on its tile, doing the same in the same direction.
    bool hasTwin() const;
    /// Moves `z_offset` one pixel toward `target` and answers whether it is there.
    bool climbTo(int target);

    int TURN_COUNTER = 0;  ///< Wall turns since its last trick.
    int z_offset = 0;      ///< How far the trick has taken it up.

private:
    void turningAnimation() override;
    void finishTurn() override;
    bool isCrossingHero() const;

    const State trickState;
    const int turnsBeforeTrick;
    bool SAW_HERO = false;  ///< Since its last wall turn.
};
