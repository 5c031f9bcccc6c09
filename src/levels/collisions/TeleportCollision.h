#pragma once

#include "levels/collisions/Collision.h"

/// Sends the hero to its partner tile. A block resting on either end switches the pair off.
class TeleportCollision : public Collision {
public:
    TeleportCollision(Level& owner, double x, double y);

    void update() override;
    void checkEntitiesCollision() override;

    /// Without one, the tile only sparkles.
    const TeleportCollision* otherTeleport = nullptr;

private:
    void emitSparkle() const;
    bool isHeroInWindow() const;
    bool isClearToLandOn() const;

    /// Set on arrival too, so that the hero has to step off before it is sent back.
    bool IS_HERO_INSIDE = false;
    bool IS_WORKING = true;
    int sparkleCounter = 0;
};
