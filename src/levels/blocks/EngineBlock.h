#pragma once

#include <array>

#include "levels/blocks/Block.h"

/// A fixed block that swings two fire orbs round itself on one arm. They hurt the hero.
class EngineBlock : public Block {
public:
    EngineBlock(Level& owner, const BlockPlacement& placement);
    ~EngineBlock() override;

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    struct Orb {
        double radius;
        int flareFrame;  ///< When in the flare cycle it flares.
        platform::Point position;
        std::unique_ptr<GameSprite> sprite;
        std::unique_ptr<platform::Image> shadow;
    };

    Orb makeOrb(double radius, int flareFrame) const;
    void flare(Orb& orb) const;
    void swing(Orb& orb) const;
    void turn();

    double rotation_angle;  ///< 0 points down, a quarter turn to the right.
    const bool IS_CLOCKWISE;
    int anim_counter = 0;
    std::array<Orb, 2> fireOrbs;
};
