#pragma once

#include "sprites/RecipeSprite.h"

/// The white flower, which sways once at a pace of its own and then waits for its owner to play it again.
class WhiteFlowerBlockSprite : public RecipeSprite {
public:
    WhiteFlowerBlockSprite();

    /// Draws a new calm pace.
    void randomizeSpeed();
    /// Draws a new pace for a flower that has been shaken.
    void randomizeFastSpeed();
};
