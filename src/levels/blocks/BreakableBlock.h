#pragma once

#include "levels/blocks/Block.h"

/// A food, vase, grass tuft, flower, skull, snowball or glass block. It blinks now and then, and breaks into debris.
class BreakableBlock : public Block {
public:
    using Block::Block;

    void update() override;
    void shake() override;

    static constexpr int kNoCountdown = -1;
    /// Resting updates left until it crushes itself, without leaving a coin.
    int auto_destroy_counter = kNoCountdown;

private:
    void crushingAnimation() override;
    void destroyedAnimation() override;

    void playStandClip(int frame);
    void updateCountdown();
    void updateCrushing();
    void scatterDebris();
};
