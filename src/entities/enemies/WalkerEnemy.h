#pragma once

#include "entities/enemies/Enemy.h"
#include "entities/enemies/EnemyTable.h"

/// Walks straight ahead and, at a wall, turns to the side it turned to last time. That is all the ghost does, and
/// every other roaming kind builds on it by replacing single steps.
///
/// Only the walking step sets a velocity and every turn clears it, so a state entered in one frame moves in the next.
class WalkerEnemy : public Enemy {
public:
    static constexpr State IS_LEVEL_START_STATE{"IS_LEVEL_START_STATE"};
    static constexpr State IS_WALKING_STATE{"IS_WALKING_STATE"};
    static constexpr State IS_TURNING_STATE{"IS_TURNING_STATE"};
    static constexpr State IS_WALKING_THRU_BLOCK_STATE{"IS_WALKING_THRU_BLOCK_STATE"};
    static constexpr State IS_STUCK_STATE{"IS_STUCK_STATE"};
    static constexpr Action WALK_ACTION{"WALK_ACTION"};
    static constexpr Action STOP_ACTION{"STOP_ACTION"};
    static constexpr Action WALL_ACTION{"WALL_ACTION"};
    static constexpr Action GO_THRU_BLOCK_ACTION{"GO_THRU_BLOCK_ACTION"};
    static constexpr Action STUCK_ACTION{"STUCK_ACTION"};

    /// The animations that every kind has in each facing group. A kind's own come after these.
    enum Slot { kStandSlot = 1, kWalkSlot = 2, kSquishedSlot = 4, kHurtSlot = 5 };

    WalkerEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void startLevel() override;
    void wallCollision() override;

protected:
    // The work of one frame. A kind with states of its own extends `runState`.
    virtual void runState();
    virtual void stand();
    virtual void walk();
    virtual void finishTurn();

    // The entries of the states.
    virtual void standingAnimation();
    virtual void walkingAnimation();
    virtual void turningAnimation();
    void squishedAnimation() override;
    void hurtAnimation() override;

    virtual void showWalk() { playSlot(kWalkSlot); }
    /// Picks the new facing at a wall.
    virtual void chooseDirection();
    /// `side` is 1 for the right hand and -1 for the left.
    virtual bool isSideOpen(int side) const;
    /// Whether the kind walks through the wall of a dead end instead of turning back.
    virtual bool isBlockAheadJumpable() const { return false; }

    int preferredSide() const { return IS_TURNING_CLOCKWISE ? 1 : -1; }
    void holdPose(int slot, int picture);
    void centreAlongFacing();
    static platform::Point centreOfTile(int column, int row);
    bool isFreeToward(int direction) const;
    bool sharesTileWith(const Enemy& other) const;
    /// Answers whether the mid tile differs from `last_tile_x` and `last_tile_y`, and stores it there.
    bool noteNewTile();
    /// The hero stands behind a solid tile that one push would put right in the enemy's way.
    bool isHeroBehindBlockReadyToPush() const;
    void retreatIfPossible();

    bool IS_TURNING_CLOCKWISE;
    bool AVOID_COLLISION_DETECTION = false;  ///< Walls do not count until it walks again.

private:
    void defineStates();
    void move();
    double& positionAlongFacing() { return isHorDirection(DIRECTION) ? xPos : yPos; }
    void walkingThruBlockAnimation();
    void passThroughBlock();
    void spinUntilFree();

    const EnemyTraits& traits;
    double walk_thru_block_target = 0;
};
