#pragma once

#include <string_view>

#include "TextureManager.h"
#include "platform/display/Image.h"

/// A picture of the HUD atlas, which holds the menus and fonts too.
inline const platform::Texture& hudPicture(std::string_view name) {
    return TextureManager::hudTextureAtlas.getTexture(name);
}

/// Stretches an image over a box. A negative size mirrors the image, which then lies before the given corner.
inline void stretchOver(platform::Image& image, const platform::Rect& box) {
    image.setPosition(box.x, box.y);
    image.scaleX = box.width / image.texture.width;
    image.scaleY = box.height / image.texture.height;
}

/// Hangs an image from the whole pixel at its middle.
inline void pivotOnCentre(platform::Image& image) {
    image.setPivot(static_cast<int>(image.texture.width / 2), static_cast<int>(image.texture.height / 2));
}
