#pragma once

#include "levels/decorations/Decoration.h"

/// A flower on the ground that leans by one pixel every other second.
class FlowerDecoration : public Decoration {
public:
    FlowerDecoration(Level& owner, platform::Point position);

    void update() override;

private:
    int counter = 0;
};
