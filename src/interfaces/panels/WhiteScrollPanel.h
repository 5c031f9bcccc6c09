#pragma once

#include "interfaces/ScreenTiles.h"

/// A cloth over the whole screen that drifts to the left. It catches the touches meant for what lies under it.
class WhiteScrollPanel : public platform::Container {
public:
    WhiteScrollPanel();

    void update();

private:
    ScreenTiles tiles_;
    int frames_ = 0;
};
