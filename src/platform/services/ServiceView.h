#pragma once

#include <functional>
#include <memory>

#include "platform/display/Container.h"

namespace platform {

/// One of the service's own screens: whatever the game drew for it, over the whole screen. A tap anywhere closes it.
class ServiceView : public Container {
public:
    /// `onTap` may free the view.
    ServiceView(Point size, std::unique_ptr<DisplayObject> content, std::function<void()> onTap);

    void onTouch(const Touch& touch) override;

protected:
    DisplayObject* hitTestContent(Point local) override;

private:
    Rect screen_;
    std::function<void()> onTap_;
};

}  // namespace platform
