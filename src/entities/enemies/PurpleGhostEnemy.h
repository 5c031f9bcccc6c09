#pragma once

#include "entities/enemies/WalkerEnemy.h"

/// A quicker ghost that turns round when the hero is about to push a block into its way.
class PurpleGhostEnemy : public WalkerEnemy {
public:
    PurpleGhostEnemy(Level& owner, double x, double y, int direction);

private:
    void walk() override;
};
