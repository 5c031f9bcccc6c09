#pragma once

#include <string_view>

#include "platform/display/Image.h"

class ScreenCamera;

namespace platform {
struct Marker;
}

/// One picture of the backdrop. Its layer follows the camera, so it stands there at its level position.
class BackgroundElement {
public:
    /// Takes its position, size and mirroring from the marker, and goes in front of what the layer holds so far.
    BackgroundElement(const platform::Marker& marker, std::string_view textureName, platform::Container& layer);
    BackgroundElement(const BackgroundElement&) = delete;
    BackgroundElement& operator=(const BackgroundElement&) = delete;
    virtual ~BackgroundElement() = default;

    virtual void update() {}
    virtual void updateScreenPosition(const ScreenCamera& camera);
    /// Moves the picture in front of the rest of its layer.
    void onTop();

    double xPos;
    double yPos;
    platform::Image image;
};
