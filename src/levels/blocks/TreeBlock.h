#pragma once

#include "levels/blocks/Block.h"

/// A cherry tree, parasol, bamboo or pine. Everything passes under its crown, which wobbles when the level shakes.
class TreeBlock : public Block {
public:
    TreeBlock(Level& owner, const BlockPlacement& placement);
    ~TreeBlock() override;

    void update() override;
    void updateFreeze() override { updateShake(); }
    void updateScreenPosition(const ScreenCamera& camera) override;
    void shake() override;

private:
    struct Crown;
    static const Crown& crownOf(BlockType tree);

    void updateShake();
    void updateBob();

    const Crown& crown;
    std::unique_ptr<platform::Image> treeTop;
    bool IS_SHAKING = false;
    double shake_power = 0;
    double shake_sin = 0;
    double shake_offset = 0;
    int tree_y_offset = 0;
};
