#pragma once

#include "platform/display/Image.h"
#include "states/ScreenLayer.h"

/// The scene behind the title: clouds drift over a picnic, and every few seconds the snorvel hops for joy.
class MenuBackgroundSplash {
public:
    MenuBackgroundSplash();

    void update();

    platform::Container clouds;
    platform::Image hero;

private:
    void driftClouds();
    void hop();

    ScreenLayer layer_;
    platform::Image landscape_;
    platform::Point rest_;
    double cloudOffset_ = 0;
    double hopPhase_ = 0;
    int pause_ = 0;
};
