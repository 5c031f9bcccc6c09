#pragma once

#include "entities/enemies/LeaperEnemy.h"

/// A fast walker that leaps any wall one tile thick, the board's edge included.
class BoarEnemy : public LeaperEnemy {
public:
    BoarEnemy(Level& owner, double x, double y, int direction);

    void wallCollision() override;
    bool isStuck(bool innerOnly = false) const override;

private:
    void runState() override;
    void jumpingAnimation() override;
    bool isSideOpen(int side) const override;
};
