#pragma once

#include <functional>
#include <memory>

#include "platform/Signal.h"
#include "platform/display/Texture.h"

namespace platform {

class Stage;

/// A picture composed at run time from other pictures. Whatever shows `texture()` follows every change.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    const Texture& texture() const { return texture_; }

    /// See `Bitmap::smooth`.
    void makeSmooth() { bitmap_->smooth = true; }
    void clear();
    /// Lays a picture over what is there: stretched by the scales (0 or more), its top-left corner at (x, y).
    void draw(const Texture& picture, double x, double y, double scaleX = 1, double scaleY = 1, Color tint = kWhite);
    /// Asks to be told whenever the stage's renderer has lost its textures and made them anew.
    void onRestore(Stage& stage, std::function<void()> listener);

private:
    std::shared_ptr<Bitmap> bitmap_;
    Texture texture_;
    Connection restored_;
};

}  // namespace platform
