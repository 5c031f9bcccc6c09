#pragma once

#include "entities/enemies/DollEnemy.h"

/// A slow doll that breaks into two small ones when it is knocked out.
class DarumaDollEnemy : public DollEnemy {
public:
    DarumaDollEnemy(Level& owner, double x, double y, int direction);

private:
    void showWalk() override;
    void hurtAnimation() override;
    void deadAnimation() override;

    int SPAWN_DIR_1 = 0;
    int SPAWN_DIR_2 = 0;
};
