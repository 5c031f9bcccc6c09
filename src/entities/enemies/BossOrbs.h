#pragma once

#include <array>

#include "platform/Geometry.h"
#include "sprites/RecipeSprite.h"

/// The three orbs that circle a boss, one for each hit that it can still take.
class BossOrbs {
public:
    BossOrbs();

    /// Turns the circle, and fades out the orbs that `energy` no longer pays for.
    void update(double energy);
    /// Places the orbs around a point of the screen.
    void placeAround(platform::Point centre);
    void setAlpha(double alpha);
    /// The same, but an orb that is fading out goes on doing so.
    void setAlphaOfLit(double alpha);

private:
    struct Orb {
        RecipeSprite picture{SpriteKind::CursedElementSprite};
        int framesFading = 0;
        bool gone = false;

        void fade();
    };

    std::array<Orb, 3> energies;
    double energiesFloatSin = 0;
};
