#pragma once

#include "platform/display/Button.h"
#include "playtest/Session.h"

/// Where an object is drawn, in stage pixels: those of the window, unless it is wider than a phone.
inline platform::Rect onStage(const platform::DisplayObject& object) {
    return object.boundsUnder(object.stageTransform());
}

/// Taps the middle of an object. Whatever covers it there gets the tap.
inline void tapOn(Session& session, const platform::DisplayObject& object) {
    const platform::Rect box = onStage(object);
    session.tap(box.x + box.width / 2, box.y + box.height / 2);
}

/// Every visible button within an object, back to front.
inline std::vector<platform::Button*> buttonsOnShow(platform::DisplayObject& object) {
    auto* container = dynamic_cast<platform::Container*>(&object);
    if (!container || !object.visible) return {};
    if (auto* button = dynamic_cast<platform::Button*>(container)) return {button};
    std::vector<platform::Button*> buttons;
    for (platform::DisplayObject* child : container->children()) {
        for (platform::Button* button : buttonsOnShow(*child)) buttons.push_back(button);
    }
    return buttons;
}
