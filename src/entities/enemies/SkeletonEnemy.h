#pragma once

#include "entities/enemies/Ambush.h"
#include "entities/enemies/StalkerEnemy.h"

/// A restless stalker that turns toward the hero at walls. A hidden one rises out of a skull block.
class SkeletonEnemy : public StalkerEnemy {
public:
    SkeletonEnemy(Level& owner, double x, double y, int direction, Ambush::Threshold threshold);

private:
    void stalk() override;
    bool hasWalkedFarEnough() const override { return tiles_walked > getTilesDifferenceFromHero(); }
    void chooseDirection() override;
    bool isOutOfReach() const override { return ambush.isUnderground(); }

    Ambush ambush;
    int last_turn_counter = 100;  ///< Frames since it last met a wall.
};
