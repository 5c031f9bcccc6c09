/*
 * Follows a finger from touch to lift and swaps the face picture to match. Every change of state
 * or picture goes through `setDown`, which keeps `down_` and the face in step.
 */
#include "platform/display/Button.h"

#include "platform/display/DrawList.h"
#include "platform/display/Touch.h"

namespace platform {
namespace {

constexpr double kDragMargin = 50;  // In stage pixels: a finger may stray this far and still press.
constexpr double kDisabledAlpha = 0.5;

}  // namespace

Button::Button(Texture upState, Texture downState) {
    addChild(face_);
    setStates(std::move(upState), std::move(downState));
}

void Button::setStates(Texture upState, Texture downState) {
    upState_ = std::move(upState);
    downState_ = std::move(downState);
    // Picks the face again without changing the state.
    setDown(down_);
}

void Button::setDisabledState(Texture disabledState) {
    disabledState_ = std::move(disabledState);
    setDown(down_);
}

void Button::setEnabled(bool enabled) {
    // Set before `setDown`, which reads it. Disabling also ends a press under way.
    enabled_ = enabled;
    setDown(down_ && enabled);
}

void Button::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) {
        // Judged anew at each step, so a finger that strays too far releases the button and one
        // that returns presses it again.
        setDown(enabled_ && isNear(touch.position));
        return;
    }
    // Must be worked out before `setDown(false)` clears `down_`.
    const bool pressed = down_ && touchable && !touch.cancelled && isNear(touch.position);
    setDown(false);
    // Runs a copy and comes last, because the handler may free the button and `onTriggered` with
    // it.
    if (const auto handler = onTriggered; pressed && handler) handler(*this);
}

DisplayObject* Button::hitTestContent(Point local) {
    // Answers for its children, so a touch on a caption reaches the button.
    return Container::hitTestContent(local) ? this : nullptr;
}

void Button::drawContent(DrawList& list, const DrawState& state) const {
    DrawState dimmed = state;
    if (!enabled_ && !disabledState_.bitmap) dimmed.alpha *= kDisabledAlpha;
    Container::drawContent(list, dimmed);
}

void Button::setDown(bool down) {
    down_ = down;
    const Texture& look = !enabled_ ? disabledState_ : down ? downState_ : upState_;
    // A missing down or disabled picture falls back to the up picture.
    face_.texture = look.bitmap ? look : upState_;
}

bool Button::isNear(Point onStage) const {
    // The margin is added after the transform, so it does not scale with the button.
    const Rect box = boundsUnder(stageTransform());
    return Rect{box.x - kDragMargin, box.y - kDragMargin, box.width + 2 * kDragMargin, box.height + 2 * kDragMargin}
        .contains(onStage);
}

}  // namespace platform
