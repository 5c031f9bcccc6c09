#pragma once

#include <string>
#include <string_view>

#include "platform/display/Image.h"

namespace platform {

struct DeviceFont {
    std::string family;  ///< The device's plain sans-serif font stands in for a family that it lacks.
    int size = 12;       ///< In pixels.
    Color color = kWhite;
    int wrapWidth = 0;  ///< In pixels; 0 breaks lines only at line feeds.
};

/// Draws UTF-8 text in one of the device's fonts, into a picture just large enough. The picture is empty for an empty
/// text, and on a device without any font.
Texture renderDeviceText(std::string_view text, const DeviceFont& font);

/// A text in one of the device's fonts, as a display object.
class DeviceText : public Image {
public:
    explicit DeviceText(DeviceFont font, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

private:
    DeviceFont font_;
    std::string text_;
};

}  // namespace platform
