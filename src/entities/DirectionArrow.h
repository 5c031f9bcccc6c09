#pragma once

#include "platform/display/Image.h"

class SwipeControl;

/// The arrow beside the hero that shows where, and how hard, the finger is pulling.
class DirectionArrow : public platform::Image {
public:
    DirectionArrow();

    /// One frame of fading in or out.
    void fade(bool in);
    /// Stands off from the hero's middle on screen, along the drag.
    void follow(platform::Point heroMiddle, const SwipeControl& stick);
    /// Scales its distance from the hero.
    void setReach(double factor);

private:
    int framesSinceFade_ = 0;
    double reach_ = 1;
};
