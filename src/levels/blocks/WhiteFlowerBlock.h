#pragma once

#include "levels/blocks/Block.h"

class WhiteFlowerBlockSprite;

/// The one block that is no obstacle. It sways, and flutters for a while when the level shakes.
class WhiteFlowerBlock : public Block {
public:
    WhiteFlowerBlock(Level& owner, const BlockPlacement& placement);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void shake() override;

private:
    void updateSway();
    /// Plays the clip again at a new pace.
    void replay();

    WhiteFlowerBlockSprite& flower;
    int fast_counter = 0;  ///< Frames of fluttering left.
    double sin_counter_1 = 0;
    double wave_radius;
};
