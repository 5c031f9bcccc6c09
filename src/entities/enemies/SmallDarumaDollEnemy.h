#pragma once

#include "entities/enemies/DollEnemy.h"

/// One half of a broken daruma doll.
class SmallDarumaDollEnemy : public DollEnemy {
public:
    SmallDarumaDollEnemy(Level& owner, double x, double y, int direction);
};
