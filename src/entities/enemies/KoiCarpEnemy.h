#pragma once

#include "entities/enemies/LeaperEnemy.h"

/// A stranded fish that flops about at random until it lands in water, and from then on swims from shore to shore.
class KoiCarpEnemy : public LeaperEnemy {
public:
    static constexpr State IS_HOPPING_STATE{"IS_HOPPING_STATE"};

    KoiCarpEnemy(Level& owner, double x, double y, int direction);

    void updateScreenPosition(const ScreenCamera& camera) override;
    std::span<const int> getWallCollisonTiles() const override;

private:
    void runState() override;
    void stand() override;
    void standingAnimation() override;
    void walkingAnimation() override;
    void turningAnimation() override;
    void jumpingAnimation() override;
    void squishedAnimation() override;
    void hurtAnimation() override;

    bool isSwimming() const { return isIn(IS_WALKING_STATE) || isIn(IS_TURNING_STATE); }
    void flapUnevenly();
    void flop();
    /// Faces a free neighbouring tile, if there is one.
    bool canJump();
    void hoppingAnimation();
    void hop();
    void splash();

    double zVel = 0;  ///< Positive upward.
    bool owesSecondBounce = false;
    bool assign_random_name_once = false;  ///< Its first frame at rest after a flop sorts it among the others.
};
