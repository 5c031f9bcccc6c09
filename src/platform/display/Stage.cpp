#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/Button.h"
#include "platform/display/DrawList.h"

namespace platform {
namespace {

// Width to height of the widest upright screen that a game for phones is laid out for: a tablet's, held upright.
constexpr int kWidestPhoneAcross = 3;
constexpr int kWidestPhoneDown = 4;

}  // namespace

void Stage::touch(TouchPhase phase, Point position, int id) {
    const auto finger = std::ranges::find(fingers_, id, [](const Finger& known) { return known.last.id; });
    if (finger == fingers_.end()) {
        if (phase == TouchPhase::Began) beginTouch(position, id);
        return;
    }
    if (phase == TouchPhase::Began) {  // Its lift was lost.
        cancelTouches();
        beginTouch(position, id);
        return;
    }
    finger->last.phase = phase;
    finger->last.position = position;
    const Finger report = *finger;
    if (phase == TouchPhase::Ended) fingers_.erase(finger);
    deliver(report);
}

void Stage::cancelTouches() {
    for (Finger& finger : std::exchange(fingers_, {})) {
        finger.last.phase = TouchPhase::Ended;
        finger.last.cancelled = true;
        deliver(finger);
    }
}

void Stage::beginTouch(Point position, int id) {
    if (!multitouch && !fingers_.empty()) return;
    DisplayObject* target = overlay.hitTest(position);
    const bool onOverlay = target != nullptr;
    if (!target) target = hitTest(position);
    if (!target) target = this;
    const Touch first{.id = id, .position = position, .onButton = dynamic_cast<Button*>(target) != nullptr};
    deliver(fingers_.emplace_back(Finger{first, target, onOverlay}));
}

// Takes a copy, and holds the ancestors by handles, because a handler may end touches and free objects.
void Stage::deliver(Finger finger) {
    std::vector<Handle<DisplayObject>> chain;
    for (DisplayObject* link = finger.target.get(); link; link = link->parent()) chain.emplace_back(link);
    for (const auto& link : chain) {
        finger.last.target = finger.target.get();
        if (link) link->onTouch(finger.last);
    }
    finger.last.target = finger.target.get();
    if (!finger.onOverlay) touched.emit(finger.last);
}

void Stage::resize(int width, int height) {
    cancelTouches();
    stageWidth = width;
    stageHeight = height;
}

void Stage::drawFrame(DrawList& list) const {
    list.reset(color);
    const DrawState whole{.clip = {0, 0, static_cast<double>(stageWidth), static_cast<double>(stageHeight)}};
    draw(list, whole);
    overlay.draw(list, whole);
}

Rect screenIn(int windowWidth, int windowHeight) {
    const double height = windowHeight;
    if (windowWidth * kWidestPhoneDown <= windowHeight * kWidestPhoneAcross) {
        return {0, 0, static_cast<double>(windowWidth), height};
    }
    const int width = windowHeight * kWidestPhoneAcross / kWidestPhoneDown;
    const int left = (windowWidth - width) / 2;  // Whole pixels, so that the screen is not drawn between them.
    return {static_cast<double>(left), 0, static_cast<double>(width), height};
}

}  // namespace platform
