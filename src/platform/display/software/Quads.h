#pragma once

#include <optional>
#include <span>

#include "platform/Geometry.h"
#include "platform/Sdl.h"
#include "platform/display/DrawList.h"

// The shapes that the software renderer sees in a list of triangles, and where they land on a canvas in main memory.
namespace platform {

constexpr Pixel kPlainColor{255, 255, 255, 255};

/// A pair of triangles that the software renderer sees as a rectangle, and copies as one.
struct CopiedRectangle {
    SDL_Rect source;       ///< In texels.
    SDL_Rect destination;  ///< In pixels of the viewport.
    Pixel color;           ///< Multiplies the texels.
};

/// Six vertices that make an upright rectangle on whole pixels, split from the top left to the bottom right, in one
/// colour: where they cover, in the pixels of the viewport. None for any others.
std::optional<SDL_Rect> filledRectangleOf(std::span<const DrawList::Vertex, 6> corners);

/// Six vertices that make an upright rectangle on whole pixels, split from the top left to the bottom right, whatever
/// the colours of its corners. None for any others.
std::optional<SDL_Rect> shadedRectangleOf(std::span<const DrawList::Vertex, 6> corners);

/// The rectangle that the software renderer copies for six vertices of a picture, as it finds them: an upright, not
/// mirrored pair of triangles, split from the top left to the bottom right, in one colour. None for any other.
std::optional<CopiedRectangle> copiedRectangleOf(std::span<const DrawList::Vertex, 6> corners, int bitmapWidth,
                                                 int bitmapHeight);

/// `copiedRectangleOf` for the six vertices from `first` of a list's batch of a bitmap.
std::optional<CopiedRectangle> copiedRectangleAt(const DrawList& list, const DrawList::Batch& batch, int first);

bool contains(const SDL_Rect& outer, const SDL_Rect& inner);

/// Where a rectangle in the viewport's pixels lies on the canvas.
SDL_Rect placedOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport);
/// Where a rectangle in the pixels of the viewport, which lies at `viewport` on the canvas, is drawn within `clip`:
/// on the canvas.
SDL_Rect visibleOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport, const SDL_Rect& clip);

/// Whole pixels, each edge rounded to the nearest.
SDL_Rect toPixels(const Rect& rect);
/// The pixels that some vertices may touch, with a pixel to spare on every side for the renderer's rounding.
SDL_Rect boundsOf(std::span<const DrawList::Vertex> corners);

/// Where the renderer's target is a canvas in main memory: a rectangle's place on it.
struct Placement {
    SDL_Rect to;    ///< On the canvas.
    SDL_Rect area;  ///< Of the canvas that may be drawn on.
    bool scaled;
    bool pastEdge;  ///< Of the canvas.
};
/// Whether the renderer stretches a rectangle, whose place is in the pixels of the viewport, by rules of its own
/// where `clip` cuts it: a scaled copy that lies within the edge of its target, `target`, is cut by the clip, and a
/// cut of a pixel into a texel scaled three times rounds to no texel at all. A smooth one it stretches its own way
/// wherever it lies. Such a copy may leave pixels within the clip unwritten.
bool roundedWhereClipped(const Bitmap& bitmap, const CopiedRectangle& rectangle, const SDL_Rect& viewport,
                         const SDL_Rect& clip, const SDL_Rect& target);
/// The rectangle's place on the canvas; none where the renderer must draw the rectangle itself. `clip` is in the
/// pixels of the viewport, which lies at `viewport` on the canvas.
std::optional<Placement> placementOf(const Bitmap& bitmap, const CopiedRectangle& rectangle, const SDL_Surface& canvas,
                                     const SDL_Rect& viewport, const SDL_Rect& clip);

/// A row of a surface of 32-bit pixels.
inline Uint32* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

/// The format of the target's own pictures: copies in it need no conversion.
Uint32 pictureFormatOf(SDL_Renderer& target);

}  // namespace platform
