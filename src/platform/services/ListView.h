#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Container.h"

namespace platform {

/// A titled list over the whole screen, in the device's font.
class ListView : public Container {
public:
    struct Row {
        std::string label;
        std::string value;
        bool earned = false;
    };

    /// `onTap` may free the view.
    ListView(Point size, const std::string& title, const std::vector<Row>& rows, std::function<void()> onTap);

    void onTouch(const Touch& touch) override;

private:
    std::function<void()> onTap_;
};

}  // namespace platform
