#pragma once

#include "entities/npcs/NPC.h"

/// Potters about a tile or two at a time, and runs off clucking when the hero comes close.
class ChickenNPC : public NPC {
public:
    ChickenNPC(Level& owner, double x, double y, int direction, int talkId);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void wallCollision() override;

    bool IS_HERO_CLOSE = false;

private:
    void watchHero();
    void startStanding();
    void stand();
    void startWalking();
    void walk();
    void turnAtRandom();
    bool sharesTileWithVillager() const;
    /// `xPos` or `yPos`, whichever it walks along.
    double& travelled() { return isHorDirection(DIRECTION) ? xPos : yPos; }
    /// 1 when walking raises that coordinate, else -1.
    int heading() const { return DIRECTION == RIGHT || DIRECTION == DOWN ? 1 : -1; }

    int hero_close_delay = 0;
    int standTimer = 0;
    double target = 0;
    double walk_frame = 0;  ///< From 0 to 2, over the two walk pictures.
};
