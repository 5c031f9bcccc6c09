/*
 * Turns a rectangle shaded from its corners into runs of equal shade once, so that later pictures
 * blend whole runs in place of working out each pixel again. The first findShading for a set of
 * corners notes them and answers null; the next has the renderer shade a scratch buffer and keeps
 * what it reads there as runs. The row functions clip those runs to the visible area and blend
 * them. They index rowStarts and placed, so they need a shading that findShading has returned.
 * Each shading ages in dropUnused, and findShading sets its age back to zero.
 */
#include "platform/display/software/Gradients.h"

#include <algorithm>

#include "platform/display/software/Sprites.h"

namespace platform {
namespace {

bool sameShading(const Shading& shading, std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport) {
    return std::ranges::equal(shading.corners, corners) && shading.viewport.x == viewport.x &&
           shading.viewport.y == viewport.y;
}

/// The renderer's own shades of the rectangle, in pixels with alpha, on a buffer reaching to its bottom right.
sdl::Surface shadedBy(const Shading& shading, const SDL_Rect& to) {
    // Shading without blending into pixels with alpha gives the renderer's own shades.
    sdl::Surface buffer(
        sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, std::max(to.x + to.w, 1), std::max(to.y + to.h, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888),
                     "cannot shade"));
    // Declared after the buffer and so destroyed before it: the renderer draws into those pixels
    // and must not outlive them.
    const sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> renderer(
        sdl::checked(SDL_CreateSoftwareRenderer(buffer.get()), "cannot shade"));
    // The buffer keeps the canvas's coordinates, so the corners go in unmoved and the viewport
    // shifts them as it would on the canvas.
    SDL_RenderSetViewport(renderer.get(), &shading.viewport);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    const DrawList::Vertex& first = shading.corners[0];
    constexpr int kStride = sizeof first;
    SDL_RenderGeometryRaw(renderer.get(), nullptr, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, static_cast<int>(shading.corners.size()), nullptr, 0, 0);
    // Draw calls may wait in a queue: the flush puts the shades into the buffer before anyone
    // reads it.
    SDL_RenderFlush(renderer.get());
    return buffer;
}

/// Keeps the shading's runs, row by row, and which rows are like the row above.
void shadeRuns(Shading& shading) {
    // The corners must form a rectangle that shadedRectangleOf accepts: its answer is used without
    // a test.
    const SDL_Rect to = placedOnCanvas(*shadedRectangleOf(shading.corners), shading.viewport);
    const sdl::Surface buffer = shadedBy(shading, to);
    for (int y = to.y; y < to.y + to.h; ++y) {
        // Pushed for a row without runs too, so that rowStarts can be indexed by row: row r has
        // the runs from rowStarts[r] up to rowStarts[r + 1].
        shading.rowStarts.push_back(shading.runs.size());
        // Off the canvas's top or left the renderer shades nothing: those pixels are never drawn.
        if (y < 0) continue;
        // Runs count from the rectangle's left even where that lies off the canvas: with to.x at
        // -3, the first run begins at 3.
        for (int x = std::max(to.x, 0); x < to.x + to.w; ++x) {
            const Shade shade = shadeOf(rowOf(*buffer, y)[x]);
            // Null at the start of a row, so that no run carries on from the row above. Shades A,
            // A, B across three pixels give the runs 0 to 2 and 2 to 3.
            ShadeRun* last = shading.runs.size() > shading.rowStarts.back() ? &shading.runs.back() : nullptr;
            if (last && last->end == x - to.x && last->shade.added == shade.added && last->shade.kept == shade.kept) {
                ++last->end;
            } else {
                shading.runs.push_back({x - to.x, x - to.x + 1, shade});
            }
        }
    }
    // A closing entry gives the last row its end. It also leaves rowStarts filled, which is how
    // findShading tells a kept shading from one merely noted.
    shading.rowStarts.push_back(shading.runs.size());
    shading.placed = to;
    const auto runs = [&](int r) {
        return std::span(shading.runs).subspan(shading.rowStarts[r], shading.rowStarts[r + 1] - shading.rowStarts[r]);
    };
    shading.likeRowAbove.assign(static_cast<std::size_t>(to.h), false);
    for (int r = 1; r < to.h; ++r) {
        shading.likeRowAbove[r] = std::ranges::equal(runs(r), runs(r - 1), [](const ShadeRun& a, const ShadeRun& b) {
            return a.begin == b.begin && a.end == b.end && a.shade.added == b.shade.added &&
                   a.shade.kept == b.shade.kept;
        });
    }
}

}  // namespace

// The answer points into shadings_, so it holds only until a later call adds a shading, or
// dropUnused or clear removes some.
const Shading* Gradients::findShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport) {
    const auto found = std::ranges::find_if(
        shadings_, [&](const Shading& shading) { return sameShading(shading, corners, viewport); });
    if (found != shadings_.end()) {
        if (found->rowStarts.empty()) shadeRuns(*found);
        found->unusedPictures = 0;
        return &*found;
    }
    // Shaded from the second picture that draws it alike on: one that moves costs no more than before.
    shadings_.push_back({{}, viewport, {}, {}, 0});
    std::ranges::copy(corners, shadings_.back().corners.begin());
    return nullptr;
}

// A noted entry is enough, with or without runs, since findShading would make them on the spot.
// Asking here does not reset the shading's age.
bool Gradients::hasShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport) const {
    return std::ranges::any_of(shadings_,
                               [&](const Shading& shading) { return sameShading(shading, corners, viewport); });
}

void Gradients::dropUnused() {
    // Tested before ageing, so a shading drawn in the picture just finished is still at 0 here and
    // stays.
    std::erase_if(shadings_, [](const Shading& shading) { return shading.unusedPictures > kMostUnusedPictures; });
    for (Shading& shading : shadings_) ++shading.unusedPictures;
}

SDL_Rect shadedArea(const Shading& shading, const SDL_Rect& clip) {
    return visibleOnCanvas(*shadedRectangleOf(shading.corners), shading.viewport, clip);
}

void shadeRow(const Shading& shading, int y, const SDL_Rect& visible, Uint32* canvasRow) {
    const SDL_Rect& to = shading.placed;
    Uint32* row = canvasRow + to.x;
    const auto first = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y]);
    const auto last = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y + 1]);
    for (auto run = first; run != last; ++run) {
        if (run->shade.kept == 256) continue;  // Clear: every pixel stays.
        // Both ends are clipped in the rectangle's own coordinates. With to.x 10 and 5 pixels
        // visible from 12, the run 0 to 4 becomes 2 to 4: canvas pixels 12 and 13.
        const int begin = std::max(run->begin, visible.x - to.x);
        const int end = std::min(run->end, visible.x + visible.w - to.x);
        if (begin < end) blendShades(run->shade, row + begin, end - begin);
    }
}

void shadeRowOver(const Shading& shading, int y, const SDL_Rect& visible, Uint32 below, Uint32* canvasRow) {
    const SDL_Rect& to = shading.placed;
    const int left = visible.x - to.x;
    const int right = visible.x + visible.w - to.x;
    Uint32* row = canvasRow + to.x;
    const auto first = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y]);
    const auto last = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y + 1]);
    // Each pixel is written once: in its run's shade, and in the colour below where no run shades it.
    int reached = left;
    // Relies on the runs going from left to right. With 0 to 10 visible and one run 3 to 6, it
    // fills 0 to 3 with the colour below, 3 to 6 with the blend, and 6 to 10 with the colour
    // below.
    for (auto run = first; run != last; ++run) {
        const int begin = std::max(run->begin, left);
        const int end = std::min(run->end, right);
        if (begin >= end) continue;
        if (begin > reached) fillPixels(row + reached, begin - reached, below);
        fillPixels(row + begin, end - begin, run->shade.kept == 256 ? below : blendShade(run->shade, below));
        reached = std::max(reached, end);
    }
    if (reached < right) fillPixels(row + reached, right - reached, below);
}

// False for the rectangle's first row and for rows outside it, so a caller may ask about any row.
bool shadesAsAbove(const Shading& shading, int y) {
    const int row = y - shading.placed.y;
    return row > 0 && row < shading.placed.h && shading.likeRowAbove[row];
}

void shade(const Shading& shading, SDL_Surface& canvas, const SDL_Rect& clip) {
    // Where nothing shows, this has no height and the loop draws no row.
    const SDL_Rect visible = shadedArea(shading, clip);
    SDL_LockSurface(&canvas);
    for (int y = visible.y; y < visible.y + visible.h; ++y) shadeRow(shading, y, visible, rowOf(canvas, y));
    SDL_UnlockSurface(&canvas);
}

}  // namespace platform
