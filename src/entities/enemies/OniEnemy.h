#pragma once

#include "entities/enemies/StalkerEnemy.h"

/// A slow stalker that jumps when it sees the hero, and then charges until it meets a wall.
class OniEnemy : public StalkerEnemy {
public:
    static constexpr State IS_SEEING_HERO_STATE{"IS_SEEING_HERO_STATE"};

    OniEnemy(Level& owner, double x, double y, int direction);

private:
    void stalk() override;
    void watch() override;
    void walk() override;
    bool hasWalkedFarEnough() const override;
    void walkingAnimation() override;
    void turningAnimation() override;

    void lookForHero();
    void seeingHeroAnimation();
    void startle();
    void hop();

    bool IS_RUNNING = false;
    double zVel = 0;
};
