#pragma once

#include "sprites/RecipeSprite.h"

/// The long-neck lady's floating head: one group that holds one clip.
class LongNeckLadyHeadSprite : public RecipeSprite {
public:
    LongNeckLadyHeadSprite();

    /// Draws a new duration for each frame.
    void randomizeAnimSpeed(bool isFast = false);
};
