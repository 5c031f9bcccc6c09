#pragma once

#include <functional>

#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace platform {

/// Shows its down picture while a finger holds it, and is triggered when that finger lifts on or near it.
/// Its children, such as a caption, count as part of it.
class Button : public Container {
public:
    Button() : Button({}, {}) {}
    Button(Texture upState, Texture downState);

    /// The handler may free the button.
    std::function<void(Button&)> onTriggered;

    void setStates(Texture upState, Texture downState);
    void setDisabledState(Texture disabledState);
    bool enabled() const { return enabled_; }
    /// A disabled button still catches touches, but is never triggered. Without a picture of its own for that state,
    /// it is drawn half transparent.
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }

    void onTouch(const Touch& touch) override;

protected:
    DisplayObject* hitTestContent(Point local) override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    void setDown(bool down);
    bool isNear(Point onStage) const;

    Texture upState_;
    Texture downState_;
    Texture disabledState_;
    Image face_;
    bool enabled_ = true;
    bool down_ = false;
};

}  // namespace platform
