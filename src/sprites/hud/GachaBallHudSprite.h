#pragma once

#include "sprites/RecipeSprite.h"

/// A capsule ball of the gachapon, or its shadow. The clip is one full turn, for the owner to hold a frame of.
class GachaBallHudSprite : public RecipeSprite {
public:
    static constexpr int kFramesPerTurn = 64;

    /// Colours: 0 red, 1 yellow, 2 green, any other blue. A big ball is the one that has fallen out of the machine.
    explicit GachaBallHudSprite(int colorIndex = 0, bool isShadow = false, bool isBig = false);

    const int COLOR_INDEX;
};
