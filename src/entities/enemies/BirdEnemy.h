#pragma once

#include "entities/enemies/WatchfulEnemy.h"

/// Tired of walls, it takes off, flies over everything toward the hero and lands on a free tile.
class BirdEnemy : public WatchfulEnemy {
public:
    static constexpr State IS_FLYING_START_STATE{"IS_FLYING_START_STATE"};
    static constexpr State IS_FLYING_STATE{"IS_FLYING_STATE"};
    static constexpr State IS_FLYING_END_STATE{"IS_FLYING_END_STATE"};

    BirdEnemy(Level& owner, double x, double y, int direction);

private:
    void runState() override;
    void walk() override;
    bool isOutOfReach() const override;

    void flyingStartAnimation();
    void flyingAnimation();
    void flyingEndAnimation();
    void fly();
    void descend();

    int reAims = 0;
};
