#pragma once

#include "entities/npcs/NPC.h"

/// A silent old man. Left alone he only stands; a scene can make him shuffle along, or leap and tumble.
class OldManNPC : public NPC {
public:
    static constexpr State IS_JUMPING_STATE{"IS_JUMPING_STATE"};
    static constexpr State IS_FALLING_STATE{"IS_FALLING_STATE"};

    OldManNPC(Level& owner, double x, double y, int direction);

    void update() override;

private:
    void startWalking();
    void startJump();
    void jump();
    void startFall();
    void holdJumpPicture(int picture);

    double jumpPhase = 0;
};
