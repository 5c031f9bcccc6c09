#pragma once

#include "platform/display/DisplayObject.h"
#include "playtest/Session.h"

/// Where an object is drawn, in window pixels.
inline platform::Rect onStage(const platform::DisplayObject& object) {
    return object.boundsUnder(object.stageTransform());
}

/// Taps the middle of an object. Whatever covers it there gets the tap.
inline void tapOn(Session& session, const platform::DisplayObject& object) {
    const platform::Rect box = onStage(object);
    session.tap(box.x + box.width / 2, box.y + box.height / 2);
}
