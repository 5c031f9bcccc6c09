#pragma once

#include "platform/display/Container.h"

/// The credits, creeping upward through a window and coming round again from below.
class CreditsPanel : public platform::Container {
public:
    /// The size of the band that it lies on; the window keeps clear of the hems.
    CreditsPanel(int bandWidth, int bandHeight);

    void update();

    const int WIDTH;
    const int HEIGHT;
    platform::Container textContainer;

private:
    double yPos;
};
