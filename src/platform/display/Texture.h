#pragma once

#include <memory>

#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"

namespace platform {

/// A picture: a region of a bitmap, whose transparent margin may have been trimmed away. Cheap to copy.
struct Texture {
    /// The whole of a bitmap.
    static Texture of(Bitmap bitmap);
    /// The same picture facing the other way, in a bitmap of its own. Drawn upright, it costs a window without a
    /// graphics card far less than the picture mirrored, which the renderer draws texel by texel as two triangles.
    Texture mirrored() const;

    std::shared_ptr<const Bitmap> bitmap;
    Rect region;        ///< The stored pixels within the bitmap.
    Point offset;       ///< Where the stored pixels lie within the full picture.
    double width = 0;   ///< Of the full picture.
    double height = 0;  ///< Of the full picture.
};

}  // namespace platform
