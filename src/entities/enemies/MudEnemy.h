#pragma once

#include "entities/enemies/WallFollowerEnemy.h"

/// A wall follower that sinks into the ground when a block slides at it.
class MudEnemy : public WallFollowerEnemy {
public:
    MudEnemy(Level& owner, double x, double y, int direction);

private:
    void walk() override;
    void lieLow() override;
};
