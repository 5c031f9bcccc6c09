#pragma once

#include "entities/enemies/BossOrbs.h"
#include "entities/enemies/Enemy.h"

/// What the bosses share. Every block pushed into one costs it an orb; without orbs it burns away from the bottom up.
///
/// No map marker makes a boss: add one to the `EnemiesManager` and call `enterScreen`. It fights once `startLevel`
/// finds it waiting, or once it is hit.
class BossEnemy : public Enemy {
public:
    static constexpr State IS_OUTSIDE_SCREEN_STATE{"IS_OUTSIDE_SCREEN_STATE"};
    static constexpr State IS_ENTERING_SCREEN_STATE{"IS_ENTERING_SCREEN_STATE"};
    static constexpr State IS_WAITING_STATE{"IS_WAITING_STATE"};
    static constexpr State IS_PRE_ATTACKING_STATE{"IS_PRE_ATTACKING_STATE"};
    static constexpr State IS_ATTACKING_STATE{"IS_ATTACKING_STATE"};
    static constexpr State IS_POST_ATTACKING_STATE{"IS_POST_ATTACKING_STATE"};

    void update() final;
    void enterScreen() override;
    void startLevel() override;
    bool isBoss() const override { return true; }
    void blockToEnemyCollision(Block& block) override;
    void bulletToEnemyCollision(const Bullet&) override {}
    void setDead() override {}

protected:
    static constexpr Action ATTACK_ACTION{"ATTACK_ACTION"};

    /// How a boss burns away. Only what lies inside `window` is drawn, and the window rises.
    struct Wipe {
        platform::Rect window;  ///< Relative to the boss, at the start.
        double rise;            ///< How far it goes.
        double soulsLeft;       ///< The band from which souls fly up, relative to the boss.
        double soulsWidth;
        double soulsTop;  ///< Where they start, before the window has risen.
    };

    BossEnemy(Level& owner, double x, double y, int direction, const Wipe& defeatWipe);

    /// The display object that holds the whole boss.
    virtual platform::DisplayObject& body() = 0;
    /// The frame's work in any state but hurt and defeated.
    virtual void fight() = 0;
    /// Movement of its parts that goes on in every state.
    virtual void animate() {}
    virtual void lastHit() {}

    void hurtAnimation() override { resetCounters(); }
    void defeatedAnimation() override;

    bool hasEntered() const { return !stateMachine.isAnyOf(IS_OUTSIDE_SCREEN_STATE, IS_ENTERING_SCREEN_STATE); }
    bool isBlinkingRed() const { return tint_counter > 0; }
    /// Picks by the energy left: a boss gets fiercer as it weakens.
    template <typename T>
    T byEnergy(T fresh, T wounded, T desperate) const {
        return energy == 1 ? desperate : energy == 2 ? wounded : fresh;
    }
    /// The frames that it stands before an attack.
    int standingWait() const { return byEnergy(60, 30, 15); }
    /// Falls toward its place, or answers true and counts a frame of the quake there in `counter_1`.
    bool land();
    void markTile(int specialValue);
    void placeShadowUnder(const platform::DisplayObject& picture);

    BossOrbs orbs;

private:
    void hit();
    void recover();
    void burnAway();
    void blinkRed();

    const Wipe wipe;
    double wipeRisen = 0;
};
