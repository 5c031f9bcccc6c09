#pragma once

#include "entities/enemies/Ambush.h"
#include "entities/enemies/WalkerEnemy.h"

/// Hops along a line and bounces back from walls after a short wait: the lamp and the bamboo.
class BouncerEnemy : public WalkerEnemy {
public:
    BouncerEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, Ambush::Threshold threshold);

protected:
    void walk() override;

private:
    void runState() override;
    void stand() override;
    void finishTurn() override;
    void chooseDirection() override { setOppositeDirection(); }
    bool isOutOfReach() const override { return ambush.isUnderground(); }

    Ambush ambush;
};
