#pragma once

#include "platform/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One report of a finger. Its target is fixed when the finger goes down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;                   ///< In stage pixels.
    DisplayObject* target = nullptr;  ///< The stage when nothing else was hit; null once the target has died.
    bool onButton = false;            ///< The finger went down on a button.
    bool cancelled = false;           ///< The touch was ended for the player: the finger did not lift.

    bool hasLifted() const { return phase == TouchPhase::Ended && !cancelled; }
};

}  // namespace platform
