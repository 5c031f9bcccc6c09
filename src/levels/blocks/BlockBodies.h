#pragma once

#include <array>

#include "platform/physics/Body.h"

/// What stops the hero at a block: a disc, so that it glides round corners, and a box on each edge shared with another
/// solid tile, so that it does not catch in the notch between two discs. All start out of play.
class BlockBodies {
public:
    BlockBodies();

    void placeMain(platform::Point centre) { body.moveTo(centre); }
    void parkMain() { body.park(); }
    /// Closes or opens the seam on one side, given as a direction of `Entity`.
    void setSeam(int direction, bool closed, platform::Point centre);
    void parkAll();
    /// Keeps every body out of play for good, wherever it is placed.
    void switchOff();

private:
    platform::Body body;
    std::array<platform::Body, 4> seams;
};
