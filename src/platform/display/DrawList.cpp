#include "platform/display/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// In texels. The software renderer cuts texture coordinates to whole texels; this keeps float rounding from losing one.
constexpr double kTexelNudge = 1.0 / 512;

std::uint8_t toByte(double share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

Pixel shade(Color color, double brightness, Color tint, double alpha) {
    const Pixel base = Pixel::of(color);
    const Pixel by = Pixel::of(tint);
    const int lift = toByte(brightness);
    const auto channel = [lift](int value, int factor) {
        return static_cast<std::uint8_t>(std::min(value + lift, 255) * factor / 255);
    };
    return {channel(base.r, by.r), channel(base.g, by.g), channel(base.b, by.b), toByte(alpha)};
}

/// The corners of a rectangle on screen. Upright ones land on whole pixels, so that every renderer covers the same.
std::array<DrawList::Vertex, 4> cornersOf(const Rect& rect, const Matrix& matrix) {
    const bool upright = matrix.b == 0 && matrix.c == 0;
    const auto corner = [&](double x, double y) {
        Point point = matrix.apply(Point{x, y});
        if (upright) point = {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
        return DrawList::Vertex{static_cast<float>(point.x), static_cast<float>(point.y), {}, 0, 0};
    };
    return {corner(rect.x, rect.y), corner(rect.right(), rect.y), corner(rect.x, rect.bottom()),
            corner(rect.right(), rect.bottom())};
}

/// One axis of a picture's texture coordinates: those of its first and its last edge.
std::array<float, 2> texelSpan(double first, double size, bool mirrored, int bitmapSize) {
    const auto share = [bitmapSize](double texel) {
        return static_cast<float>(std::clamp(texel / bitmapSize, 0.0, 1.0));
    };
    return {share(first + (mirrored ? -kTexelNudge : kTexelNudge)), share(first + size + kTexelNudge)};
}

void mapTexels(std::array<DrawList::Vertex, 4>& corners, const Rect& region, const Bitmap& bitmap) {
    const auto across = texelSpan(region.x, region.width, corners[1].x < corners[0].x, bitmap.width);
    const auto down = texelSpan(region.y, region.height, corners[2].y < corners[0].y, bitmap.height);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].u = across[i % 2];
        corners[i].v = down[i / 2];
    }
}

// A picture up to this many times its clip is drawn whole, since its buffer stays small.
constexpr double kMostUncutShare = 2;

/// At most `texels`, and as many as cover whole pixels, so that the texels left keep exactly the pixels they had.
double onWholePixels(double texels, double scale) {
    for (int fewer = 0; fewer < texels; ++fewer) {
        const double kept = texels - fewer;
        const double pixels = std::abs(scale) * kept;
        if (std::abs(pixels - std::round(pixels)) < 1e-6) return kept;
    }
    return 0;
}

/// One axis of an upright picture much larger than its clip, less whole texels that lie beyond the clip. Software
/// renderers scale such a picture into a buffer of its full size first, which for a ground drawn many screens wide
/// costs more than the rest of the frame.
void cropAxis(double& first, double& size, double& textureFirst, double scale, double shift, double clipFirst,
              double clipSize) {
    if (scale == 0 || std::abs(scale) * size <= kMostUncutShare * clipSize) return;
    const double a = (clipFirst - shift) / scale;
    const double b = (clipFirst + clipSize - shift) / scale;
    const double before = onWholePixels(std::clamp(std::floor(std::min(a, b) - first), 0.0, size), scale);
    const double after = onWholePixels(std::clamp(std::floor(first + size - std::max(a, b)), 0.0, size), scale);
    if (before + after >= size) return;
    textureFirst += before;
    first += before;
    size -= before + after;
}

}  // namespace

void DrawList::reset(Color background) {
    background_ = background;
    vertices_.clear();
    batches_.clear();
}

void DrawList::addPicture(const DrawState& state, const Texture& picture, Color color) {
    Rect stored{picture.offset.x, picture.offset.y, picture.region.width, picture.region.height};
    if (!state.matrix.apply(stored).intersects(state.clip)) return;
    Rect region = picture.region;
    const Matrix& m = state.matrix;
    if (m.b == 0 && m.c == 0) {
        cropAxis(stored.x, stored.width, region.x, m.a, m.tx, state.clip.x, state.clip.width);
        cropAxis(stored.y, stored.height, region.y, m.d, m.ty, state.clip.y, state.clip.height);
        region.width = stored.width;
        region.height = stored.height;
    }
    Corners corners = cornersOf(stored, state.matrix);
    const double extra = widenTurnedPictures && corners[0].y != corners[1].y ? 1 : 0;
    mapTexels(corners, {region.x, region.y, region.width + extra, region.height + extra}, *picture.bitmap);

    const auto addPass = [&](Pixel paint, bool glow) {
        // Fully transparent, it would change no pixel, at the cost of blending every one it covers.
        if (paint.a == 0) return;
        for (Vertex& corner : corners) corner.color = paint;
        useBatch(picture.bitmap, state.clip, glow);
        addCorners(corners);
    };
    addPass(shade(color, 0, state.filter.tint, state.alpha), false);
    // Renderers can only multiply a picture's colours, so brightness is a second pass that adds light.
    if (state.filter.brightness > 0) addPass(shade(0, state.filter.brightness, state.filter.tint, state.alpha), true);
}

void DrawList::addRectangle(const DrawState& state, Point size, Color color, const std::array<double, 4>& alphas) {
    const Rect rect{0, 0, size.x, size.y};
    if (!state.matrix.apply(rect).intersects(state.clip)) return;
    Corners corners = cornersOf(rect, state.matrix);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].color = shade(color, state.filter.brightness, state.filter.tint, state.alpha * alphas[i]);
    }
    if (std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 0; })) return;
    std::shared_ptr<const Bitmap> inUse = batches_.empty() ? nullptr : batches_.back().bitmap;
    const bool gradient = std::ranges::any_of(alphas, [&](double alpha) { return alpha != alphas[0]; });
    if (inUse && inUse->solidX >= 0 && !(gradient && plainGradients)) {
        mapTexels(corners, {static_cast<double>(inUse->solidX), static_cast<double>(inUse->solidY), 1, 1}, *inUse);
    } else {
        inUse.reset();
    }
    useBatch(inUse, state.clip, false);
    addCorners(corners);
}

void DrawList::addTriangle(const DrawState& state, const std::array<Shape::Vertex, 3>& corners) {
    useBatch(nullptr, state.clip, false);
    for (const auto& [position, color, alpha] : corners) {
        const Point point = state.matrix.apply(position);
        vertices_.push_back({static_cast<float>(point.x), static_cast<float>(point.y),
                             shade(color, state.filter.brightness, state.filter.tint, state.alpha * alpha), 0, 0});
    }
    batches_.back().vertexCount += 3;
}

void DrawList::useBatch(const std::shared_ptr<const Bitmap>& bitmap, const Rect& clip, bool glow) {
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        if (last.bitmap == bitmap && last.clip == clip && last.glow == glow) return;
    }
    batches_.push_back({bitmap, clip, glow, static_cast<int>(vertices_.size())});
}

void DrawList::addCorners(const Corners& corners) {
    // Split from the top left to the bottom right on screen, the software renderer sees a rectangle and copies it
    // exactly. That is wanted for upright pictures only: a copy would lose a quarter turn.
    const bool falling = (corners[3].x < corners[0].x) == (corners[3].y < corners[0].y);
    const bool upright = corners[0].y == corners[1].y;
    for (const int corner : {0, 1, 3, 0, 3, 2}) vertices_.push_back(corners[falling == upright ? corner : corner ^ 1]);
    batches_.back().vertexCount += 6;
}

}  // namespace platform
