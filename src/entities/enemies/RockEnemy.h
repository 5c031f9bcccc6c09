#pragma once

#include "entities/enemies/Ambush.h"
#include "entities/enemies/WallFollowerEnemy.h"

/// A wall follower that moves in short, heavy steps. A hidden one rises out of a snowball block.
class RockEnemy : public WallFollowerEnemy {
public:
    RockEnemy(Level& owner, double x, double y, int direction, Ambush::Threshold threshold);

private:
    void runState() override;
    void walk() override;
    void hidingAnimation() override;
    void lieLow() override;
    void resurface() override;
    bool isOutOfReach() const override { return ambush.isUnderground() || WallFollowerEnemy::isOutOfReach(); }

    Ambush ambush;
    double restXPos = 0;
    int shake_counter_1 = 0;  ///< Frames since it hit the ground.
};
