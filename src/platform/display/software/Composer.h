#pragma once

#include <cstddef>
#include <vector>

#include "platform/display/software/Quads.h"
#include "platform/display/software/Sprites.h"

// A rectangle of a bitmap blended onto a canvas in main memory a row at a time, exactly as the software renderer
// copies it: nearest texels, and the renderer's straight or premultiplied blend. It blends only the texels that
// need it, skipping the transparent ones and copying the opaque ones.
namespace platform {

/// The texel of each pixel that the renderer picks in scaling `texels` to `pixels`, from the first pixel on:
/// nearest, counted in sixteenths of sixteen bits from the middle of the first step. At whole scales it repeats
/// each texel exactly.
struct NearestTexels {
    NearestTexels(int texels, int pixels) : step((static_cast<Uint32>(texels) << 16) / static_cast<Uint32>(pixels)) {}
    explicit NearestTexels(Uint32 steps) : step(steps) {}
    int operator()(int pixel) const {
        return static_cast<int>((step / 2 + static_cast<std::uint64_t>(pixel) * step) >> 16);
    }
    Uint32 step;
};

/// One picture, for a frame whose pieces are all blended onto one row before the next.
class Composer {
public:
    /// The source must outlive the rows drawn from it.
    void reset(const Source& source, const CopiedRectangle& rectangle, const Placement& placement);
    /// Where it draws on the canvas.
    const SDL_Rect& visible() const { return visible_; }
    /// Whether row `y` comes from the texels of the row last blended, and so would blend the same pixels.
    bool repeatsRow(int y) const;
    /// Blends row `y` of the visible rows, in order from the top, onto the canvas's row. Where `above` is the row
    /// before, as this left it, it copies what it would blend again from there.
    void row(int y, Uint32* canvasRow, const Uint32* above);

private:
    struct Span {
        std::ptrdiff_t begin;
        std::ptrdiff_t end;
        bool opaque;
    };
    /// The texels of the visible columns, and how they repeat.
    void findColumns();
    /// Where the runs of a row of texels fall among the visible columns, and its shares where it blends them.
    void findSpans(int row, const Uint32* texels);
    /// Asks for the row of texels after `row`, and its runs, to be fetched into the cache.
    void fetchRowAfter(int row, const Uint32* texels) const;
    void blendSpans(const Uint32* texels, Uint32* out, const Uint32* from) const;

    const Source* source_ = nullptr;
    SDL_Rect to_{};
    SDL_Rect from_{};
    SDL_Rect visible_{};
    Pixel color_;
    bool plain_ = true;
    bool premultiplied_ = false;
    Uint32 down_ = 0;  ///< Texels a pixel down, in sixteenths of sixteen bits.
    int repeat_ = 0;   ///< Pixels to a texel across, where each texel is repeated as often.
    int offset_ = 0;   ///< Of the first visible pixel from the rectangle's left edge.
    int rowBefore_ = -1;
    std::ptrdiff_t runsBefore_ = -1;  ///< In the row of texels blended last: the runs before the first it drew.
    std::vector<int> columns_;        ///< The texel of each visible column, from the bitmap's left edge.
    std::vector<int> firstColumns_;   ///< Of each texel from the first visible one: its first column, or the next's.
    std::vector<int> columnEnds_;     ///< Stretched far: where each run of columns of one texel ends.
    std::vector<Span> spans_;         ///< Where the runs of the row of texels fall among the visible columns.
    /// Blended with the colour: for each texel of the row from the first visible one, its share of the blend.
    std::vector<Uint32> shares_;
};

/// Draws the rectangle onto the canvas exactly as the renderer would, all its rows at once.
void compose(const Source& source, const CopiedRectangle& rectangle, const Placement& placement, SDL_Surface& canvas);

}  // namespace platform
