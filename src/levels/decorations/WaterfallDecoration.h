#pragma once

#include "levels/decorations/Decoration.h"

/// A flickering column of water, one piece for each whole tile of its height, with steady foam at its foot.
class WaterfallDecoration : public Decoration {
public:
    WaterfallDecoration(Level& owner, platform::Point top, double height);

    /// How many pieces a column of the height has.
    static int piecesFor(double height);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// The pieces from the bottom up. The ornament's `sprite` is the foam.
    platform::Container container;
};
