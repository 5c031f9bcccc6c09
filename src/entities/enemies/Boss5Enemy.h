#pragma once

#include "entities/enemies/BossEnemy.h"

/// The boss that fires two bouncing shots, fades away, and comes back somewhere else when they are spent.
class Boss5Enemy : public BossEnemy {
public:
    static constexpr State IS_SHOOTING_STATE{"IS_SHOOTING_STATE"};
    static constexpr State IS_DISAPPEARING_STATE{"IS_DISAPPEARING_STATE"};
    static constexpr State IS_APPEARING_STATE{"IS_APPEARING_STATE"};

    Boss5Enemy(Level& owner, double x, double y, int direction);

    void updateScreenPosition(const ScreenCamera& camera) override;
    bool bulletToEnemyCollisionDetection(const Bullet&) const override { return false; }

private:
    platform::DisplayObject& body() override { return *sprite; }
    void fight() override;
    bool isHarmless() const override { return stateMachine.isAnyOf(IS_APPEARING_STATE, IS_DISAPPEARING_STATE); }

    void enteringAnimation();
    void standingAnimation();
    void shootingAnimation();
    void disappearingAnimation();
    void appearingAnimation();
    void hurtAnimation() override;
    void defeatedAnimation() override;

    void enter();
    void stand();
    void shoot();
    void fadeAway();

    void setLaugh();
    void setPresent(bool present);
    /// One frame of a flickering fade, counted in `counter_1`. Answers whether the fade is over.
    bool flicker(bool fadingIn);
    bool noBulletsLeft() const;
    void jumpToRandomTile();
};
