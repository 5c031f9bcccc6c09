#pragma once

#include "entities/Entity.h"

/// What the hero and the enemies share: a blinking spell of invulnerability and the points for a defeat.
class BrainEntity : public Entity {
public:
    static constexpr int kGodModeFrames = 240;

    using Entity::Entity;

    void update() override;

    /// The intro is over and the level is being played.
    virtual void startLevel() {}
    /// The block that carried this entity has come to rest on it.
    virtual void defeated() {}
    /// The block that carried this entity has left the grid.
    virtual void blockWentOutside() {}

    void setPointFlag(int points) { point_amount = points; }
    void setGodMode(bool on);

    int point_amount = 0;
    bool IS_GOD_MODE = false;

protected:
    int god_mode_counter_1 = 0;  ///< Frames left.

private:
    void updateGodMode();

    int god_mode_counter_2 = 0;  ///< Blink phase.
};
