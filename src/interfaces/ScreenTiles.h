#pragma once

#include <string_view>

#include "platform/display/Container.h"

/// A picture of the HUD atlas repeated over the whole screen, with room to drift one tile to the left.
class ScreenTiles : public platform::Container {
public:
    static constexpr int STEP = 64;

    explicit ScreenTiles(std::string_view picture, int spareRows = 0);
};
