#pragma once

#include "levels/decorations/Decoration.h"

/// A wisp of fog that sways, fades in and out, and is shown in every other frame only.
class FogDecoration : public Decoration {
public:
    /// `picture` is 0 to 2.
    FogDecoration(Level& owner, platform::Point position, int picture, DecorationMirror axes);

    void update() override;

private:
    void sway();
    void fade();

    double swayPhase;
    double fadePhase;
};
