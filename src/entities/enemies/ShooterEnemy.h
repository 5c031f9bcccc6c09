#pragma once

#include "entities/enemies/StalkerEnemy.h"

/// A stalker that glances about while it stands, and may break off its stand to fire a volley along its facing.
class ShooterEnemy : public StalkerEnemy {
public:
    static constexpr State IS_SHOOTING_STATE{"IS_SHOOTING_STATE"};

protected:
    struct Volley {
        SpriteKind bullet;
        std::string_view sound;
        bool heardFromAfar;  ///< Else the sound plays only well inside the view.
        int frames;          ///< The wind-up included.
    };

    ShooterEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, const Volley& shots);

    /// Asked on each frame of a stand.
    virtual bool decideToShoot() = 0;

private:
    void stalk() override;
    void watch() override;
    void shootingAnimation();
    void keepShooting();
    void fire();

    const Volley volley;
};
