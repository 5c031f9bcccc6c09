#pragma once

#include "game_utils/StateMachine.h"
#include "levels/collisions/Collision.h"

/// Timed spikes. They rise and sink in a cycle of four seconds, hurt only while raised, and ignore blocks.
class SpikesCastleCollision : public Collision {
public:
    static constexpr State IS_ON_STATE{"IS_ON_STATE"};
    static constexpr State IS_OFF_STATE{"IS_OFF_STATE"};
    static constexpr State IS_TURNING_ON_STATE{"IS_TURNING_ON_STATE"};

    SpikesCastleCollision(Level& owner, double x, double y, bool startsRaised);

    void update() override;
    void checkEntitiesCollision() override;

    StateMachine stateMachine;

private:
    void enterPhase(int picture, int frames);

    int framesLeft = 0;
};
