#pragma once

#include "entities/enemies/ShooterEnemy.h"

/// Breathes fire at a hero close ahead, even through walls, and once at nothing on one of its first three stops.
class RedOniEnemy : public ShooterEnemy {
public:
    RedOniEnemy(Level& owner, double x, double y, int direction);

private:
    void standingAnimation() override;
    bool decideToShoot() override;

    int random_shoot_counter_1;  ///< Stops counted toward the blind shot.
    bool random_shot_done = false;
};
