#pragma once

#include <optional>
#include <span>

#include "platform/display/Button.h"
#include "platform/display/Container.h"

class Level;

/// On-screen arrow keys and a fire button. Levels are steered with the stick, so they keep this hidden.
class KeypadControl {
public:
    enum class Part { kArrows, kFireButton };

    explicit KeypadControl(Level& level);

    void setVisible(bool visible) { container_.visible = visible; }
    void disableFireButton(bool disabled) { fireButton_.setEnabled(!disabled); }
    /// Has `update` blink one part for a while.
    void highlight(Part part);
    /// Takes the fingers that are down, in stage pixels. Answers the angle at which one presses the arrow keys, in
    /// radians clockwise from the right; when none does, the hero's input ends.
    std::optional<double> update(std::span<const platform::Point> touches);

private:
    void blink();

    Level& level_;
    platform::Container container_;
    platform::Container arrowKeys;
    platform::Button fireButton_;
    platform::DisplayObject* highlighted_ = nullptr;
    int highlightFrames_ = 0;
};
