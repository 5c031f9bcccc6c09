#pragma once

#include <array>
#include <vector>

#include "platform/display/Container.h"

/// The level's display root and its six layers, which level objects reach through `Utils` while this lives.
class LevelLayers {
public:
    LevelLayers();
    ~LevelLayers();

    /// Orders the world layer so that what stands lower on the screen is drawn in front. Pictures named "top" go in
    /// front of the others and those named "bottom" behind; at the same height, the name that sorts first is in front.
    void sortWorldDisplayObjects();

private:
    struct Entry {
        platform::DisplayObject* picture;
        double y;
        int group;     ///< 0 is the front.
        double depth;  ///< Within the group; the smallest is in front.
        int previousPlace;
    };

    platform::Container gameMovie_;
    std::array<platform::Container, 6> layers_;
    std::vector<Entry> frontToBack_;  ///< Kept only so that sorting allocates nothing.
};
