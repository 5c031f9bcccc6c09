#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/display/software/Blends.h"
#include "platform/display/software/Quads.h"

// Rectangles shaded from their corners, as the software renderer shades them: it shades into a buffer of its own,
// four divisions a pixel, and blends that over the target. Kept as runs of one shade each, a gradient down a
// rectangle has few in a row, and rows alike are known as such.
namespace platform {

/// Pixels of a row of a shading, from `begin` up to `end` across the rectangle, all of one shade.
struct ShadeRun {
    int begin;
    int end;
    Shade shade;
};

/// A shaded rectangle, and once it is kept, its shades.
struct Shading {
    std::array<DrawList::Vertex, 6> corners;
    SDL_Rect viewport;
    /// Row by row, each run of pixels of one shade. None until it is kept.
    std::vector<ShadeRun> runs;
    std::vector<std::size_t> rowStarts;
    int unusedPictures = 0;
    SDL_Rect placed{};               ///< On the canvas, once it is kept.
    std::vector<bool> likeRowAbove;  ///< For each row, whether its runs are those of the row above.
};

/// The shadings that pictures draw, kept while they are drawn.
class Gradients {
public:
    /// The shading kept of a shaded rectangle, made once two pictures in a row draw it alike; null before.
    const Shading* findShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport);
    /// Whether `findShading` would answer with a shading now.
    bool hasShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport) const;
    /// After each picture: lets go of the shadings that have not been drawn for a while.
    void dropUnused();
    void clear() { shadings_.clear(); }

private:
    std::vector<Shading> shadings_;
};

/// Blends the shading over the canvas as the renderer would, within `clip`, in the pixels of the viewport.
void shade(const Shading& shading, SDL_Surface& canvas, const SDL_Rect& clip);
/// Where `shade` blends within `clip`: on the canvas.
SDL_Rect shadedArea(const Shading& shading, const SDL_Rect& clip);
/// Whether the shading blends row `y` of the canvas as it blends the row above.
bool shadesAsAbove(const Shading& shading, int y);
/// `shade` for row `y` of the canvas alone, within `visible`, from `shadedArea`.
void shadeRow(const Shading& shading, int y, const SDL_Rect& visible, Uint32* canvasRow);
/// `shadeRow` over pixels that are all `below`, a colour on the canvas: as if they had been filled with it first.
void shadeRowOver(const Shading& shading, int y, const SDL_Rect& visible, Uint32 below, Uint32* canvasRow);

}  // namespace platform
