#pragma once

#include "levels/collisions/Collision.h"

class LockBlock;

/// A key plate, pressed by the hero or by a pushable block. In every frame it tells the lock door what it found in the
/// frame before.
class KeyCollision : public Collision {
public:
    KeyCollision(Level& owner, double x, double y);

    void update() override;
    void checkEntitiesCollision() override;

    bool IS_HERO_INSIDE = false;  ///< Pressed, by the hero or by a block.

private:
    void reportToDoor() const;

    /// False while a block rests on the plate, which then stays as it is.
    bool IS_WORKING = true;
    bool first_frame_check = true;
    LockBlock* lockBlock = nullptr;  ///< A door lasts as long as the level.
};
