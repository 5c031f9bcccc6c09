#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/Sdl.h"
#include "platform/display/software/Quads.h"

// The bitmaps of a picture as the canvas blends them: their texels in its format, and their runs of opaque and of
// translucent texels, which let a blend skip the clear ones and copy the opaque ones.
namespace platform {

// A kept picture of a bitmap or a gradient not drawn in this many pictures is let go. Sprites come back to their
// frames within a second or so.
constexpr int kMostUnusedPictures = 120;

/// Texels of a row, all opaque or all translucent.
struct Run {
    int begin;
    int end;
    bool opaque;
};

/// A bitmap's texels in the canvas's format, with their alpha in the byte the canvas leaves unused, and their runs,
/// row after row: what rectangles of it are blended from onto a canvas in main memory, at any scale.
struct Source {
    std::weak_ptr<const Bitmap> bitmap;
    unsigned revision;
    int width;
    std::vector<Uint32> texels;
    std::vector<Run> runs;  ///< Row after row; transparent texels are in none.
    std::vector<std::size_t> rowStarts;
    int unusedPictures = 0;
};

Source sourceOf(const std::shared_ptr<const Bitmap>& bitmap);
/// Whether every texel of the area of the source is opaque.
bool isOpaque(const Source& source, const SDL_Rect& area);
/// The colour of every texel of a small area of the source, where they are all one, and opaque.
std::optional<Pixel> colorOf(const Source& source, const SDL_Rect& area);
/// Where the texels of the rectangle that are not clear may land, in the pixels of the viewport: rectangles of bands
/// of its rows, each cut across where a wide gap of clear texels runs down the band. Only these pixels change where
/// such a picture comes, goes or moves: a clear texel leaves the pixel below as it is.
void footprintOf(const Source& source, const CopiedRectangle& rectangle, std::vector<SDL_Rect>& out);

/// The sources of the bitmaps that pictures draw, kept while they are drawn.
class SpriteSources {
public:
    /// The source kept of the bitmap, made once two pictures in a row draw it as it is; null before. A bitmap
    /// redrawn in every picture is cheaper left to the renderer.
    const Source* sourceFor(const std::shared_ptr<const Bitmap>& bitmap);
    /// Whether `sourceFor` would answer with a source now.
    bool hasSource(const std::shared_ptr<const Bitmap>& bitmap) const;
    /// The source kept of the bitmap as it was at `revision`, without marking it used; null where there is none.
    const Source* keptSource(const std::shared_ptr<const Bitmap>& bitmap, unsigned revision) const;
    /// For a bitmap that the picture keeps from the one before without drawing it again: its source stays, or is
    /// made when it is next drawn, as if it had been drawn.
    void keepSource(const std::shared_ptr<const Bitmap>& bitmap);

    /// After each picture: lets go of the sources that have not been drawn for a while.
    void dropUnused();
    void clear() {
        sources_.clear();
        seenNow_.clear();
        seenBefore_.clear();
    }

private:
    /// A bitmap at a revision.
    using Seen = std::pair<const Bitmap*, unsigned>;
    static Seen seenOf(const Bitmap& bitmap) { return {&bitmap, bitmap.revision}; }

    std::map<const Bitmap*, Source> sources_;
    std::set<Seen> seenNow_;     ///< Bitmaps without a source, in the picture being drawn.
    std::set<Seen> seenBefore_;  ///< And in the one before.
};

}  // namespace platform
