/*
 * Composes pictures in main memory into a bitmap that the texture handed out shares, so changes
 * show without a new texture. Drawing maps each covered pixel's centre back to a source texel and
 * blends it over what is there. Clearing and drawing both raise the bitmap's revision, by which
 * the renderer finds its copies stale.
 */
#include "platform/display/RenderTexture.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {
namespace {

Pixel blend(Pixel over, Pixel tint, Pixel under) {
    // Colours are not premultiplied: alpha 128 over an opaque pixel leaves 127 for the one under,
    // 255 in all. The tint's own alpha plays no part.
    const int underWeight = under.a * (255 - over.a) / 255;
    const int alpha = over.a + underWeight;
    if (alpha == 0) return {};
    const auto mix = [&](int top, int shade, int bottom) {
        return static_cast<std::uint8_t>((top * shade / 255 * over.a + bottom * underWeight) / alpha);
    };
    return {mix(over.r, tint.r, under.r), mix(over.g, tint.g, under.g), mix(over.b, tint.b, under.b),
            static_cast<std::uint8_t>(alpha)};
}

/// The first pixel whose centre lies at or beyond an edge.
int firstPixelFrom(double edge, int limit) {
    // Edge 2.5 gives 2, and 2.6 gives 3. The end is exclusive, so pictures sharing an edge neither
    // overlap nor leave a gap.
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5), 0.0, static_cast<double>(limit)));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : bitmap_(std::make_shared<Bitmap>(std::max(width, 0), std::max(height, 0))) {
    const Rect whole{0, 0, static_cast<double>(bitmap_->width), static_cast<double>(bitmap_->height)};
    texture_ = {bitmap_, whole, {}, whole.width, whole.height};
}

void RenderTexture::clear() {
    std::ranges::fill(bitmap_->pixels, Pixel{});
    ++bitmap_->revision;
}

void RenderTexture::draw(const Texture& picture, double x, double y, double scaleX, double scaleY, Color tint) {
    const Rect& from = picture.region;
    const Rect to{x + picture.offset.x * scaleX, y + picture.offset.y * scaleY, from.width * scaleX,
                  from.height * scaleY};
    if (to.empty()) return;
    const int lastRow = firstPixelFrom(to.bottom(), bitmap_->height);
    const int lastColumn = firstPixelFrom(to.right(), bitmap_->width);
    for (int row = firstPixelFrom(to.y, bitmap_->height); row < lastRow; ++row) {
        // At scale 2 from the top, row 3 samples 3.5 / 2 = 1.75, so texel row 1. The cap stops
        // sampling past the region's end.
        const int sourceY = static_cast<int>(from.y + std::min((row + 0.5 - to.y) / scaleY, from.height - 1));
        for (int column = firstPixelFrom(to.x, bitmap_->width); column < lastColumn; ++column) {
            const int sourceX = static_cast<int>(from.x + std::min((column + 0.5 - to.x) / scaleX, from.width - 1));
            Pixel& target = bitmap_->at(column, row);
            target = blend(picture.bitmap->at(sourceX, sourceY), Pixel::of(tint), target);
        }
    }
    ++bitmap_->revision;
}

void RenderTexture::onRestore(Stage& stage, std::function<void()> listener) {
    restored_ = stage.contextRestored.connect(std::move(listener));
}

}  // namespace platform
