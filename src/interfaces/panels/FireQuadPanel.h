#pragma once

#include "platform/display/Container.h"

/// A glow along the top of the screen that fades out downward; with `both_sides`, another rises from the bottom.
class FireQuadPanel : public platform::Container {
public:
    explicit FireQuadPanel(platform::Color color = platform::kWhite, bool both_sides = false);
};
