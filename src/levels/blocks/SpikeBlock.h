#pragma once

#include "levels/blocks/Block.h"

/// A block with spikes on both sides. It hurts the hero who pushes it directly, so it must be moved with another block.
class SpikeBlock : public Block {
public:
    SpikeBlock(Level& owner, const BlockPlacement& placement);
    ~SpikeBlock() override;

    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    std::unique_ptr<platform::Image> sideSpike1;
    std::unique_ptr<platform::Image> sideSpike2;
};
