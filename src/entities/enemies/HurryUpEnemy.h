#pragma once

#include <array>

#include "entities/enemies/Enemy.h"
#include "platform/display/Image.h"

/// The ghost that comes when time is up. It condenses out of a spinning ring and floats at the hero through
/// everything; nothing can touch it, and it leaves only when the hero is hurt.
class HurryUpEnemy : public Enemy {
public:
    static constexpr State IS_APPEARING_STATE{"IS_APPEARING_STATE"};
    static constexpr State IS_WALKING_STATE{"IS_WALKING_STATE"};
    static constexpr State IS_DISAPPEARING_STATE{"IS_DISAPPEARING_STATE"};
    static constexpr State IS_FOLLOWING_HERO_STATE{"IS_FOLLOWING_HERO_STATE"};

    HurryUpEnemy(Level& owner, double x, double y, int direction);

    void update() override;
    void updateFreeze() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    bool enemyToHeroCollisionDetection(const Hero& hero) override;

    void disappear();

private:
    bool isOutOfReach() const override { return true; }
    bool isHarmless() const override;

    void defineStates();
    void buildRing();
    void appearingAnimation();
    void standingAnimation();
    void walkingAnimation();
    void disappearingAnimation();

    void runState();
    void condense();
    void hover();
    void drift();
    void dissolve();
    void appearBehindHero();
    void bob();
    void show(bool ghost, bool ring);
    void spinRing(const ScreenCamera& camera);

    std::array<platform::Image, 6> appearImages;
    double spin_angle = 0;
    double spin_radius = 192;
    double float_sin = 0;
    double float_offset = 0;
    bool ATTACKED_HERO = false;
};
