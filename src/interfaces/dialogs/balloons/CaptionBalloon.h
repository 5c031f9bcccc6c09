#pragma once

#include "interfaces/dialogs/balloons/Balloon.h"

/// A plain frame that grows from its centre.
class CaptionBalloon final : public Balloon {
public:
    CaptionBalloon(int fullWidth, int fullHeight) : Balloon(fullWidth, fullHeight, 0.5) {}
};
