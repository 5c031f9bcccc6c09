#pragma once

#include <string_view>

#include "platform/display/Container.h"
#include "platform/display/Image.h"

/// A white, hemmed band a little wider than the screen, centred on its origin. It takes no touches itself.
class HorizontalPanel : public platform::Container {
public:
    explicit HorizontalPanel(double bandHeight);

    const int HEIGHT;

private:
    platform::Image& addPiece(std::string_view picture);
};
