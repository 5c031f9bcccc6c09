#pragma once

#include "levels/collisions/Collision.h"

/// Sends up a bubble now and then. The lava is harmless: only walls keep the hero out of it.
class LavaAreaCollision : public Collision {
public:
    LavaAreaCollision(Level& owner, const platform::Rect& pool) : Collision(owner, pool) {}

    void update() override;

private:
    void emitBubble() const;

    int bubbleCounter = 0;
};
