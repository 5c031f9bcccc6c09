/*
 * Recognises which groups of six vertices are plain rectangles on whole pixels, and works out
 * where they land on the canvas. The tests build on each other: a shaded rectangle needs the right
 * shape, a filled one also a single colour, a copied one also an upright mapping onto whole
 * texels. Anything that fails gives nullopt. Rectangles start in the viewport's coordinates and
 * become canvas coordinates by adding its corner, after which clip and viewport cut them.
 * placementOf joins these steps and turns down copies that the renderer would round in its own
 * way.
 */
#include "platform/display/software/Quads.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {
namespace {

bool isWhole(float value) {
    return std::floor(value) == value;
}

}  // namespace

std::optional<SDL_Rect> shadedRectangleOf(std::span<const DrawList::Vertex, 6> corners) {
    const auto& [topLeft, topRight, bottomRight, again, bottomRightAgain, bottomLeft] =
        std::tie(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5]);
    // The two triangles must share their diagonal exactly, in every part that the vertex
    // comparison covers, not in position alone.
    const bool pair = again == topLeft && bottomRightAgain == bottomRight;
    // The strict comparisons at the end also turn away empty and mirrored rectangles, so an
    // accepted one has a width and height above zero.
    const bool upright = topRight.y == topLeft.y && bottomRight.x == topRight.x && bottomLeft.x == topLeft.x &&
                         bottomLeft.y == bottomRight.y && topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
    const bool onPixels = isWhole(topLeft.x) && isWhole(topLeft.y) && isWhole(bottomRight.x) && isWhole(bottomRight.y);
    if (!pair || !upright || !onPixels) return std::nullopt;
    return SDL_Rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                    static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
}

std::optional<SDL_Rect> filledRectangleOf(std::span<const DrawList::Vertex, 6> corners) {
    const Pixel& color = corners[0].color;
    // Corners 3 and 4 need no test of their own: shadedRectangleOf requires them to equal corners
    // 0 and 2.
    const bool oneColor = corners[1].color == color && corners[2].color == color && corners[5].color == color;
    return oneColor ? shadedRectangleOf(corners) : std::nullopt;
}

std::optional<CopiedRectangle> copiedRectangleOf(std::span<const DrawList::Vertex, 6> corners, int bitmapWidth,
                                                 int bitmapHeight) {
    const auto destination = filledRectangleOf(corners);
    const auto& [topLeft, topRight, bottomRight, again, bottomRightAgain, bottomLeft] =
        std::tie(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5]);
    const bool mapped = topRight.u == bottomRight.u && bottomLeft.u == topLeft.u && topRight.v == topLeft.v &&
                        bottomLeft.v == bottomRight.v && topLeft.u < bottomRight.u && topLeft.v < bottomRight.v;
    if (!destination || !mapped) return std::nullopt;

    // Cut to whole texels as the renderer cuts them, in single precision.
    const auto width = static_cast<float>(bitmapWidth);
    const auto height = static_cast<float>(bitmapHeight);
    SDL_Rect source{static_cast<int>(topLeft.u * width), static_cast<int>(topLeft.v * height), 0, 0};
    // Measured from the start already cut, not from the exact one. On a bitmap 10 wide, u from
    // 0.25 to 0.75 gives x = 2 and w = 7.5 - 2, cut to 5: texels 2 to 6.
    source.w = static_cast<int>(bottomRight.u * width - static_cast<float>(source.x));
    source.h = static_cast<int>(bottomRight.v * height - static_cast<float>(source.y));
    // A mapping that lies within a single texel can be cut to nothing, and one beyond the right or
    // bottom edge would read past the bitmap.
    if (source.w <= 0 || source.h <= 0 || source.x + source.w > bitmapWidth || source.y + source.h > bitmapHeight) {
        return std::nullopt;
    }
    return CopiedRectangle{source, *destination, topLeft.color};
}

// The batch must have a bitmap, and the list six vertices from `first` on: neither is tested.
std::optional<CopiedRectangle> copiedRectangleAt(const DrawList& list, const DrawList::Batch& batch, int first) {
    return copiedRectangleOf(list.vertices().subspan(first).first<6>(), batch.bitmap->width, batch.bitmap->height);
}

// Edges may touch: a box from 5, 5 wide, lies inside one from 0, 10 wide.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect placedOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport) {
    return {destination.x + viewport.x, destination.y + viewport.y, destination.w, destination.h};
}

// The clip is relative to the viewport, as the destination is. With the viewport at x 20, a
// destination from 0, 100 wide, and a clip from 50, 100 wide, become 20 to 120 and 70 to 170,
// which leaves 70 to 120.
SDL_Rect visibleOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport, const SDL_Rect& clip) {
    const SDL_Rect to = placedOnCanvas(destination, viewport);
    SDL_Rect area{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
    SDL_Rect visible{};
    // A failed intersection may leave numbers behind in its result, so it is reset to zeros, and
    // loops over it do nothing.
    if (!SDL_IntersectRect(&area, &viewport, &area) || !SDL_IntersectRect(&to, &area, &visible)) visible = {};
    return visible;
}

SDL_Rect toPixels(const Rect& rect) {
    const auto round = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    // The edges are rounded, not the size, so rectangles that share an edge still meet: 0 to 1.5
    // and 1.5 to 3 become widths 2 and 1, without gap or overlap.
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.bottom()) - round(rect.y)};
}

// Needs at least one corner, as the first one starts the search.
SDL_Rect boundsOf(std::span<const DrawList::Vertex> corners) {
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (const DrawList::Vertex& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // One pixel to spare on each side: corners from 2.3 to 5.2 give x = 1 and a width of 6,
    // reaching up to 7.
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

bool roundedWhereClipped(const Bitmap& bitmap, const CopiedRectangle& rectangle, const SDL_Rect& viewport,
                         const SDL_Rect& clip, const SDL_Rect& target) {
    const SDL_Rect to = placedOnCanvas(rectangle.destination, viewport);
    // A copy at its own size has no scaling to round, wherever it is cut.
    if (rectangle.source.w == to.w && rectangle.source.h == to.h) return false;
    SDL_Rect area{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
    SDL_IntersectRect(&area, &viewport, &area);
    // The renderer scales a copy within the edge straight onto the target, and cuts one that the clip cuts by its own
    // rounding. One past the edge it scales whole into a buffer first, and copies a part of that one to one.
    return bitmap.smooth || (contains(target, to) && !contains(area, to));
}

std::optional<Placement> placementOf(const Bitmap& bitmap, const CopiedRectangle& rectangle, const SDL_Surface& canvas,
                                     const SDL_Rect& viewport, const SDL_Rect& clip) {
    // Other pixel formats get no placement, so the caller has to draw them another way.
    if (canvas.format->format != SDL_PIXELFORMAT_RGB888) return std::nullopt;
    const SDL_Rect edge{0, 0, canvas.w, canvas.h};
    // This also turns down every scaled copy of a smooth bitmap, so a placement marked as scaled
    // is never of a smooth one.
    if (roundedWhereClipped(bitmap, rectangle, viewport, clip, edge)) return std::nullopt;
    Placement placement{placedOnCanvas(rectangle.destination, viewport),
                        {clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h},
                        false,
                        false};
    placement.scaled = rectangle.source.w != placement.to.w || rectangle.source.h != placement.to.h;
    // Judged by the whole rectangle, even if the clip hides the part beyond the edge.
    placement.pastEdge = !contains(edge, placement.to);
    SDL_IntersectRect(&placement.area, &viewport, &placement.area);
    return placement;
}

Uint32 pictureFormatOf(SDL_Renderer& target) {
    // A renderer made for a surface has no window, and takes the fixed format instead.
    SDL_Window* window = SDL_RenderGetWindow(&target);
    return window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_RGB888};
}

}  // namespace platform
