#pragma once

#include "entities/enemies/ShooterEnemy.h"

/// Spits water at a hero close ahead, unless the hero keeps away from the board's edge.
class KappaEnemy : public ShooterEnemy {
public:
    KappaEnemy(Level& owner, double x, double y, int direction);

private:
    bool decideToShoot() override { return isHeroOutsideArea() && isLookingAtHero(); }
    /// The hero is on the board's outermost ring of tiles, or off the board.
    bool isHeroOutsideArea() const;
};
