#pragma once

#include "levels/collisions/Collision.h"

/// Floor spikes. They are always out, keep enemies off their tile and break a breakable block that rests on them.
class SpikesCollision : public Collision {
public:
    SpikesCollision(Level& owner, double x, double y);

    void update() override;
    void checkEntitiesCollision() override;

private:
    void markTile() const;

    /// A block has rested here and has wiped the tile's mark, which is due again once the tile is empty.
    bool IS_BLOCK_ON_SPIKES = false;
};
