#pragma once

#include "entities/enemies/WalkerEnemy.h"

/// A walker that can leap ahead over anything. It is harmless in the air, and out of reach around the top of the arc.
class LeaperEnemy : public WalkerEnemy {
public:
    static constexpr State IS_JUMPING_STATE{"IS_JUMPING_STATE"};

    void updateScreenPosition(const ScreenCamera& camera) override;

protected:
    static constexpr Action JUMP_ACTION{"JUMP_ACTION"};

    struct Leap {
        int tiles;
        double phaseStep;  ///< Radians per frame; a leap is half a sine wave.
        State from;        ///< The state that it leaps from and lands in.
    };

    LeaperEnemy(Level& owner, double x, double y, int direction, const EnemyTraits& row, const Leap& arc);

    void runState() override;
    virtual void jumpingAnimation();
    bool isFalling() const;
    void squishedAnimation() override;

private:
    bool isHarmless() const override { return isIn(IS_JUMPING_STATE); }
    bool isOutOfReach() const override;
    void fly();

    const Leap leap;
    double jumpStartX = 0;
    double jumpStartY = 0;
    double jump_sin_value = 0;
};
