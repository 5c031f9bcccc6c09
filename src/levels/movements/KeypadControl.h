#pragma once

#include "platform/display/Button.h"
#include "platform/display/Container.h"

/// On-screen arrow keys and a fire button. Levels are steered with the stick, so they keep this hidden.
class KeypadControl {
public:
    enum class Part { kArrows, kFireButton };

    KeypadControl();

    void setVisible(bool visible) { container_.visible = visible; }
    void disableFireButton(bool disabled) { fireButton_.setEnabled(!disabled); }
    /// Has `update` blink one part for a while.
    void highlight(Part part);
    void update();

private:
    platform::Container container_;
    platform::Container arrowKeys;
    platform::Button fireButton_;
    platform::DisplayObject* highlighted_ = nullptr;
    int highlightFrames_ = 0;
};
