#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "platform/Sdl.h"
#include "platform/display/DrawList.h"

namespace platform {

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

/// Blends the colour over the canvas where `destination` and `clip` meet, exactly as the software renderer fills
/// such a rectangle in plain colour, pixel by pixel and far slower. Both rectangles are in the pixels of the
/// viewport, which lies at `viewport` on the canvas. False where the canvas is in a format it does not blend.
bool fillRectangle(SDL_Surface& canvas, const SDL_Rect& destination, const Pixel& color, const SDL_Rect& viewport,
                   const SDL_Rect& clip);

/// The rectangle that the software renderer copies for six vertices of a picture, as it finds them: an upright, not
/// mirrored pair of triangles, split from the top left to the bottom right, in one colour. None for any other.
std::optional<CopiedRectangle> copiedRectangleOf(std::span<const DrawList::Vertex, 6> corners, int bitmapWidth,
                                                 int bitmapHeight);

/// Where a rectangle in the pixels of the viewport, which lies at `viewport` on the canvas, is drawn within `clip`:
/// on the canvas.
SDL_Rect visibleOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport, const SDL_Rect& clip);
/// Sets `count` pixels to the value.
void fillPixels(Uint32* out, std::ptrdiff_t count, Uint32 value);
/// Blends the colour over pixels `begin` up to `end` of a row of the canvas, as `fillRectangle` does.
void fillRow(Uint32* row, int begin, int end, const Pixel& color);

/// The format of the target's own pictures: copies in it need no conversion.
Uint32 pictureFormatOf(SDL_Renderer& target);

/// Parts of bitmaps stretched to the size that they are drawn at, kept while they are drawn. The software renderer
/// would scale each such copy again in every frame, into a new buffer of its full size where it runs past the
/// target's edge, and then blend every texel channel by channel, even the transparent and the opaque ones.
class KeptCopies {
public:
    explicit KeptCopies(SDL_Renderer& target) : target_(target) {}

    struct Key {
        const Bitmap* bitmap;
        unsigned revision;
        int x, y, width, height;  ///< Of the source, in texels.
        int stretchedWidth, stretchedHeight;
        auto fields() const { return std::tie(bitmap, revision, x, y, width, height, stretchedWidth, stretchedHeight); }
        bool operator<(const Key& other) const { return fields() < other.fields(); }
    };

    /// Texels of a row, all opaque or all translucent.
    struct Run {
        int begin;
        int end;
        bool opaque;
    };

    /// A rectangle of a bitmap, stretched to the size it is drawn at.
    struct Copy {
        std::weak_ptr<const Bitmap> bitmap;
        sdl::Surface stretched;  ///< In the renderer's texture format.
        bool opaque = false;
        mutable sdl::Owner<SDL_Texture, SDL_DestroyTexture> plainTexture;  ///< In the target's format, unblended.
        mutable sdl::Owner<SDL_Texture, SDL_DestroyTexture> blendedTexture;
        mutable int unusedPictures = 0;
    };

    /// The copy kept of the rectangle, made once it is drawn at the same size in two pictures in a row; null before.
    /// A rectangle whose size changes in every picture is cheaper left to the renderer.
    const Copy* find(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle);

    /// A bitmap's texels in the canvas's format, with their alpha in the byte the canvas leaves unused, and their
    /// runs, row after row: what rectangles of it are blended from onto a canvas in main memory, at any scale.
    struct Source {
        std::weak_ptr<const Bitmap> bitmap;
        unsigned revision;
        int width;
        std::vector<Uint32> texels;
        std::vector<Run> runs;  ///< Row after row; transparent texels are in none.
        std::vector<std::size_t> rowStarts;
        int unusedPictures = 0;
    };
    /// The source kept of the bitmap, made once two pictures in a row draw it as it is; null before. A bitmap
    /// redrawn in every picture is cheaper left to the renderer.
    const Source* sourceFor(const std::shared_ptr<const Bitmap>& bitmap);
    /// Whether every texel of the area of the source is opaque.
    static bool isOpaque(const Source& source, const SDL_Rect& area);
    /// The colour of every texel of a small area of the source, where they are all one, and opaque.
    static std::optional<Pixel> colorOf(const Source& source, const SDL_Rect& area);
    /// Whether `sourceFor` would answer with a source now.
    bool hasSource(const std::shared_ptr<const Bitmap>& bitmap) const;
    /// The source kept of the bitmap as it was at `revision`, without marking it used; null where there is none.
    const Source* keptSource(const std::shared_ptr<const Bitmap>& bitmap, unsigned revision) const;
    /// Where the texels of the rectangle that are not clear may land, in the pixels of the viewport: rectangles of
    /// bands of its rows, each cut across where a wide gap of clear texels runs down the band. Only these pixels
    /// change where such a picture comes, goes or moves: a clear texel leaves the pixel below as it is.
    static void footprintOf(const Source& source, const CopiedRectangle& rectangle, std::vector<SDL_Rect>& out);
    /// For a bitmap that the picture keeps from the one before without drawing it again: its source stays, or is
    /// made when it is next drawn, as if it had been drawn.
    void keepSource(const std::shared_ptr<const Bitmap>& bitmap);

    /// Where the renderer's target is a canvas in main memory: the rectangle's place on it. None where the renderer
    /// must draw the rectangle itself. `clip` is in the pixels of the viewport, which lies at `viewport` on the canvas.
    struct Placement {
        SDL_Rect to;    ///< On the canvas.
        SDL_Rect area;  ///< Of the canvas that may be drawn on.
        bool scaled;
        bool pastEdge;  ///< Of the canvas.
    };
    static std::optional<Placement> placementOf(const Bitmap& bitmap, const CopiedRectangle& rectangle,
                                                const SDL_Surface& canvas, const SDL_Rect& viewport,
                                                const SDL_Rect& clip);
    /// Draws the rectangle onto the canvas exactly as the renderer would, but blends only the texels that need it:
    /// it skips the transparent ones and copies the opaque ones.
    static void compose(const Source& source, const CopiedRectangle& rectangle, const Placement& placement,
                        SDL_Surface& canvas);
    /// `compose` a row at a time, for a picture whose pieces are all blended onto one row before the next.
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
        std::vector<int> firstColumns_;  ///< Of each texel from the first visible one: its first column, or the next's.
        std::vector<int> columnEnds_;    ///< Stretched far: where each run of columns of one texel ends.
        std::vector<Span> spans_;        ///< Where the runs of the row of texels fall among the visible columns.
        /// Blended with the colour: for each texel of the row from the first visible one, its share of the blend.
        std::vector<Uint32> shares_;
    };
    /// For a target whose pixels are out of reach: a texture to copy one to one onto `rectangle.destination` in
    /// place of the bitmap's rectangle, with its colour and blending set; null where the renderer's own copy costs no
    /// more. `targetArea` is the target's surface, in the pixels of the viewport.
    SDL_Texture* textureFor(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle,
                            const SDL_Rect& targetArea);
    /// A pixel of a shading, ready to blend over the canvas.
    struct Shade {
        Uint32 added;  ///< To each channel.
        Uint32 kept;   ///< Of each channel below, out of 256.
    };
    /// Pixels of a row of a shading, from `begin` up to `end` across the rectangle, all of one shade.
    struct ShadeRun {
        int begin;
        int end;
        Shade shade;
    };
    /// A rectangle whose corners differ in colour, as the renderer shades it from them: four divisions a pixel.
    struct Shading {
        std::array<DrawList::Vertex, 6> corners;
        SDL_Rect viewport;
        /// Row by row, each run of pixels of one shade: a gradient down the rectangle has few in a row. None until
        /// it is kept.
        std::vector<ShadeRun> runs;
        std::vector<std::size_t> rowStarts;
        int unusedPictures = 0;
        SDL_Rect placed{};               ///< On the canvas, once it is kept.
        std::vector<bool> likeRowAbove;  ///< For each row, whether its runs are those of the row above.
    };
    /// The shading kept of a shaded rectangle, made once two pictures in a row draw it alike; null before.
    const Shading* findShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport);
    /// Whether `findShading` would answer with a shading now.
    bool hasShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport) const;
    /// Blends the shading over the canvas as the renderer would, within `clip`, in the pixels of the viewport.
    static void shade(const Shading& shading, SDL_Surface& canvas, const SDL_Rect& clip);
    /// Where `shade` blends within `clip`: on the canvas.
    static SDL_Rect shadedArea(const Shading& shading, const SDL_Rect& clip);
    /// Whether the shading blends row `y` of the canvas as it blends the row above.
    static bool shadesAsAbove(const Shading& shading, int y);
    /// `shade` for row `y` of the canvas alone, within `visible`, from `shadedArea`.
    static void shadeRow(const Shading& shading, int y, const SDL_Rect& visible, Uint32* canvasRow);
    /// `shadeRow` over pixels that are all `below`, a colour on the canvas: as if they had been filled with it first.
    static void shadeRowOver(const Shading& shading, int y, const SDL_Rect& visible, Uint32 below, Uint32* canvasRow);

    /// Lets go of the copies that have not been drawn for a while, and of those drawn longest ago while all of them
    /// take more than `mostBytes`.
    void dropUnused(std::size_t mostBytes);
    void clear() {
        kept_.clear();
        sources_.clear();
        shadings_.clear();
        seenNow_.clear();
        seenBefore_.clear();
    }

private:
    static Key keyOf(const Bitmap& bitmap, const CopiedRectangle& rectangle);
    /// A bitmap's source among the rectangles seen: one of no size.
    static Key sourceKeyOf(const Bitmap& bitmap) { return {&bitmap, bitmap.revision, 0, 0, 0, 0, 0, 0}; }
    static Source makeSource(const std::shared_ptr<const Bitmap>& bitmap);
    static Copy make(const std::shared_ptr<const Bitmap>& bitmap, const Key& key);
    SDL_Texture* makeTexture(const Copy& copy, bool plain) const;
    static void shadeRuns(Shading& shading);
    SDL_Renderer& target_;
    std::map<Key, Copy> kept_;
    std::map<const Bitmap*, Source> sources_;
    std::set<Key> seenNow_;     ///< Rectangles without a copy, in the picture being drawn.
    std::set<Key> seenBefore_;  ///< And in the one before.
    std::vector<Shading> shadings_;
};

}  // namespace platform
