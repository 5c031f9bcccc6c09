#pragma once

#include "levels/collisions/Collision.h"

/// A blanket tile. It counts the food that lies on it; the level is won when all the food is counted.
class LevelCompleteCollision : public Collision {
public:
    LevelCompleteCollision(Level& owner, double x, double y);

    void checkEntitiesCollision() override;

private:
    bool holds(const Block& food) const;
};
