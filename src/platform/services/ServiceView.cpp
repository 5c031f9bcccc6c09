#include "platform/services/ServiceView.h"

#include "platform/display/Touch.h"

namespace platform {

ServiceView::ServiceView(Point size, std::unique_ptr<DisplayObject> content, std::function<void()> onTap)
    : screen_{0, 0, size.x, size.y}, onTap_(std::move(onTap)) {
    if (content) adoptChild(std::move(content));
}

void ServiceView::onTouch(const Touch& touch) {
    if (!touch.hasLifted()) return;
    const auto handler = onTap_;
    handler();
}

// The whole screen is the view's, drawn on or not.
DisplayObject* ServiceView::hitTestContent(Point local) {
    return screen_.contains(local) ? this : nullptr;
}

}  // namespace platform
