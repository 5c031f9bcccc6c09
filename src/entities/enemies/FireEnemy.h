#pragma once

#include "entities/enemies/BouncerEnemy.h"

/// A bouncer that glides and sets fire to every tile it leaves.
class FireEnemy : public BouncerEnemy {
public:
    FireEnemy(Level& owner, double x, double y, int direction, Ambush::Threshold threshold);

private:
    void walk() override;
};
