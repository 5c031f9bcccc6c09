#pragma once

#include "levels/collisions/Collision.h"

/// A wall area: its tiles are solid for enemies, bullets and pushes. It has no body, so it does not stop the hero.
class CollisionAreaCollision : public Collision {
public:
    CollisionAreaCollision(Level& owner, const platform::Rect& wall);
};
