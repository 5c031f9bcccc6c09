#pragma once

#include "levels/collisions/Collision.h"
#include "platform/display/Image.h"

/// A rock that drops on a tile, bounces once and then lies there as a block for a while.
class FallingRockCollision : public Collision {
public:
    /// (x, y) is half a tile up and left of the landing tile's corner, which is therefore the trigger's centre.
    FallingRockCollision(Level& owner, double x, double y, int delay);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void land();

    platform::Image shadow;
    double offset_z;  ///< Height above the ground, negative upward.
    double zVel = 0;
    int hit_counter = 0;
    int delay_counter;
};
