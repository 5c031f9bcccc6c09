#pragma once

#include "states/ScreenLayer.h"

/// The menus' backdrop: a pattern over the whole screen that drifts to the left for ever. It puts itself on the root
/// display, so a screen builds it before its own layer.
class MenuBackground {
public:
    MenuBackground();

    void update();

private:
    ScreenLayer layer_;
};
