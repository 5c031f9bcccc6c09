#pragma once

#include "entities/enemies/WalkerEnemy.h"

/// Takes openings to its right and left in turn, and turns back at walls. It can also duck under for three seconds.
class WallFollowerEnemy : public WalkerEnemy {
public:
    static constexpr State IS_HIDING_STATE{"IS_HIDING_STATE"};
    static constexpr State IS_UNHIDING_STATE{"IS_UNHIDING_STATE"};
    static constexpr Action HIDE_ACTION{"HIDE_ACTION"};

    void updateScreenPosition(const ScreenCamera& camera) override;
    void wallCollision() override;

    /// A block slides along its row or column against its facing, be it ahead or behind.
    bool isBlockComingAtEnemy() const;

protected:
    WallFollowerEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row);

    void runState() override;
    bool isOutOfReach() const override { return isDucking(); }

    void takeSideOpening();
    virtual void hidingAnimation();
    /// What it does on each frame under; `counter_1` holds the frames before this one.
    virtual void lieLow() = 0;
    /// It is up again and about to walk on.
    virtual void resurface() { stateMachine.performAction(END_ACTION); }

private:
    bool isDucking() const { return isIn(IS_HIDING_STATE) || isIn(IS_UNHIDING_STATE); }
    bool hasReachedTile() const;
    void unhidingAnimation();

    bool IS_DX_TURN;  ///< The side on which it looks for an opening.
    int x_t_last_turn;
    int y_t_last_turn;
};
