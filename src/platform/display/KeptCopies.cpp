#include "platform/display/KeptCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

namespace platform {
namespace {

constexpr Pixel kPlainColor{255, 255, 255, 255};
/// Pictures of so many texels at most are looked at for being all of one colour: a swatch stretched over a screen.
constexpr int kMostSwatchTexels = 256;
// A copy not drawn in this many pictures is let go. Sprites come back to their frames within a second or so.
constexpr int kMostUnusedPictures = 120;

bool isWhole(float value) {
    return std::floor(value) == value;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// A row of a surface in the renderer's texture format.
Pixel* texelRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

/// A row of a surface in the canvas's format.
Uint32* screenRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

/// The texels of the area, in the format of the renderer's textures.
sdl::Surface cutOut(const Bitmap& bitmap, const SDL_Rect& area) {
    sdl::Surface part(sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32),
                                   "cannot make a surface"));
    for (int y = 0; y < area.h; ++y) {
        Pixel* row = texelRow(*part, y);
        for (int x = 0; x < area.w; ++x) row[x] = bitmap.at(area.x + x, area.y + y);
    }
    return part;
}

/// Scaled as the renderer scales a copy into its buffer: nearest texels, without blending.
sdl::Surface stretch(const Bitmap& bitmap, const SDL_Rect& source, int width, int height) {
    const sdl::Surface part = cutOut(bitmap, source);
    sdl::Surface stretched(sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                                        "cannot make a surface"));
    SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(part.get(), nullptr, stretched.get(), nullptr);
    return stretched;
}

constexpr Uint32 onScreen(const Pixel& pixel) {
    return Uint32{pixel.r} << 16 | Uint32{pixel.g} << 8 | pixel.b;
}

// The renderer's two blends, channel by channel. A straight copy with no colour takes the first; a scaled one, or
// one with a colour, multiplies the colour and the alpha in first and takes the second.
constexpr int blendStraight(int source, int below, int alpha) {
    return below + (((source - below) * alpha) >> 8);
}

constexpr int blendPremultiplied(int source, int below, int alpha) {
    return source * alpha / 255 + (255 - alpha) * below / 255;
}

/// A third, for a rectangle shaded from its corners, which the renderer shades into a buffer first and then blends
/// with a blender of its own: each channel the shade's share plus the pixel's share, each cut to a whole by itself.
/// Kept as the part that the shade adds and the part of the pixel below that stays, out of 256, it blends red and
/// blue in one multiplication, and exactly.
KeptCopies::Shade shadeOf(Uint32 shade) {
    const Uint32 alpha = shade >> 24;
    if (alpha == 0) return {0, 256};
    if (alpha == 255) return {shade & 0xFFFFFF, 0};
    Uint32 added = 0;
    for (const int shift : {0, 8, 16}) added |= ((((shade >> shift) & 0xFF) * alpha) >> 8) << shift;
    return {added, 255 - alpha};
}

constexpr Uint32 blendShade(const KeptCopies::Shade& shade, Uint32 below) {
    return shade.added + ((((below & 0xFF00FF) * shade.kept) >> 8) & 0xFF00FF) +
           ((((below & 0xFF00) * shade.kept) >> 8) & 0xFF00);
}

/// `blendShade` over a run of pixels. A gradient over a menu covers a third of the screen in every frame.
void blendShades(const KeptCopies::Shade& shade, Uint32* pixels, int count) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, a channel in each 16 bits: the same products and cuts, so the same pixels. With the
    // channel in the high byte, the high half of its product with what is kept is the product cut by eight bits. A
    // shade that keeps all of the pixel is never blended, so what is kept fits in a byte.
    const __m128i zero = _mm_setzero_si128();
    const __m128i kept = _mm_set1_epi16(static_cast<short>(shade.kept));
    const __m128i added = _mm_set1_epi32(static_cast<int>(shade.added));
    const __m128i colorBits = _mm_set1_epi32(0xFFFFFF);
    for (; x + 4 <= count; x += 4) {
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        const __m128i low = _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, below), kept);
        const __m128i high = _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, below), kept);
        const __m128i blended = _mm_add_epi8(_mm_and_si128(_mm_packus_epi16(low, high), colorBits), added);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), blended);
    }
#endif
    for (; x < count; ++x) pixels[x] = blendShade(shade, pixels[x]);
}

/// What a kept copy holds in main memory: its texels in two formats, and their runs.
std::size_t bytesOf(const KeptCopies::Copy& copy) {
    return static_cast<std::size_t>(copy.stretched->w) * copy.stretched->h * sizeof(Pixel);
}

}  // namespace

std::optional<SDL_Rect> shadedRectangleOf(std::span<const DrawList::Vertex, 6> corners) {
    const auto& [topLeft, topRight, bottomRight, again, bottomRightAgain, bottomLeft] =
        std::tie(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5]);
    const bool pair = again == topLeft && bottomRightAgain == bottomRight;
    const bool upright = topRight.y == topLeft.y && bottomRight.x == topRight.x && bottomLeft.x == topLeft.x &&
                         bottomLeft.y == bottomRight.y && topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
    const bool onPixels = isWhole(topLeft.x) && isWhole(topLeft.y) && isWhole(bottomRight.x) && isWhole(bottomRight.y);
    if (!pair || !upright || !onPixels) return std::nullopt;
    return SDL_Rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                    static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
}

std::optional<SDL_Rect> filledRectangleOf(std::span<const DrawList::Vertex, 6> corners) {
    const Pixel& color = corners[0].color;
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
    source.w = static_cast<int>(bottomRight.u * width - static_cast<float>(source.x));
    source.h = static_cast<int>(bottomRight.v * height - static_cast<float>(source.y));
    if (source.w <= 0 || source.h <= 0 || source.x + source.w > bitmapWidth || source.y + source.h > bitmapHeight) {
        return std::nullopt;
    }
    return CopiedRectangle{source, *destination, topLeft.color};
}

/// Where a rectangle in the viewport's pixels lies on the canvas.
SDL_Rect placedOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport) {
    return {destination.x + viewport.x, destination.y + viewport.y, destination.w, destination.h};
}

/// Where a rectangle in the viewport's pixels lies on the canvas, and the part of it that the clip leaves.
std::pair<SDL_Rect, SDL_Rect> onCanvas(const SDL_Rect& destination, const SDL_Rect& viewport, const SDL_Rect& clip) {
    const SDL_Rect to = placedOnCanvas(destination, viewport);
    SDL_Rect area{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&area, &viewport, &area) || !SDL_IntersectRect(&to, &area, &visible)) visible = {};
    return {to, visible};
}

SDL_Rect visibleOnCanvas(const SDL_Rect& destination, const SDL_Rect& viewport, const SDL_Rect& clip) {
    return onCanvas(destination, viewport, clip).second;
}

void fillRow(Uint32* row, int begin, int end, const Pixel& color) {
    // Both blends give an opaque colour exactly.
    if (color.a == 255) return fillPixels(row + begin, end - begin, onScreen(color));
    for (int x = begin; x < end; ++x) {
        const Uint32 below = row[x];
        row[x] = onScreen({static_cast<Uint8>(blendPremultiplied(color.r, (below >> 16) & 0xFF, color.a)),
                           static_cast<Uint8>(blendPremultiplied(color.g, (below >> 8) & 0xFF, color.a)),
                           static_cast<Uint8>(blendPremultiplied(color.b, below & 0xFF, color.a)), 255});
    }
}

bool fillRectangle(SDL_Surface& canvas, const SDL_Rect& destination, const Pixel& color, const SDL_Rect& viewport,
                   const SDL_Rect& clip) {
    if (canvas.format->format != SDL_PIXELFORMAT_RGB888) return false;
    const SDL_Rect visible = visibleOnCanvas(destination, viewport, clip);
    SDL_LockSurface(&canvas);
    for (int y = visible.y; y < visible.y + visible.h; ++y)
        fillRow(screenRow(canvas, y), visible.x, visible.x + visible.w, color);
    SDL_UnlockSurface(&canvas);
    return true;
}

Uint32 pictureFormatOf(SDL_Renderer& target) {
    SDL_Window* window = SDL_RenderGetWindow(&target);
    return window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_RGB888};
}

std::optional<KeptCopies::Placement> KeptCopies::placementOf(const Bitmap& bitmap, const CopiedRectangle& rectangle,
                                                             const SDL_Surface& canvas, const SDL_Rect& viewport,
                                                             const SDL_Rect& clip) {
    if (canvas.format->format != SDL_PIXELFORMAT_RGB888) return std::nullopt;
    const SDL_Rect& source = rectangle.source;
    Placement placement{{rectangle.destination.x + viewport.x, rectangle.destination.y + viewport.y,
                         rectangle.destination.w, rectangle.destination.h},
                        {clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h},
                        false,
                        false};
    placement.scaled = source.w != placement.to.w || source.h != placement.to.h;
    placement.pastEdge = !contains({0, 0, canvas.w, canvas.h}, placement.to);
    SDL_IntersectRect(&placement.area, &viewport, &placement.area);
    // The renderer scales a copy within the edge straight onto the target, and cuts one that the clip cuts by its own
    // rounding. A smooth bitmap it stretches by its own rules.
    if (placement.scaled && (bitmap.smooth || (!placement.pastEdge && !contains(placement.area, placement.to)))) {
        return std::nullopt;
    }
    return placement;
}

namespace {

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

constexpr Uint32 kColorBits = 0xFFFFFF;

// Stretched this many times or more, a row is copied as runs of one texel each.
constexpr int kLeastRunLength = 4;
constexpr int kTexelsToACacheLine = 16;
constexpr std::size_t kRunsToACacheLine = 64 / sizeof(KeptCopies::Run);

}  // namespace

void fillPixels(Uint32* out, std::ptrdiff_t count, Uint32 value) {
    std::ptrdiff_t x = 0;
#if defined(__SSE2__)
    if (count >= 4) {
        // Four at a time, the last four overlapping those before where the count is not a multiple of four.
        const __m128i four = _mm_set1_epi32(static_cast<int>(value));
        for (; x + 4 < count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4), four);
        return;
    }
#endif
    for (; x < count; ++x) out[x] = value;
}

namespace {

/// Whether `copyOpaque` spreads four texels at a time over their pixels where each covers `repeat` pixels.
constexpr bool spreadsFourAtATime(int repeat) {
#if defined(__SSE2__)
    return repeat == 2 || repeat == 3 || repeat == 6;
#else
    (void)repeat;  // The plain loop spreads them one at a time.
    return false;
#endif
}

/// Opaque texels onto pixels, texel `columns[x]` for pixel `x`. Where each texel covers `repeat` pixels in a row,
/// starting at pixel `-offset`, four texels at a time are spread over their pixels.
void copyOpaque(const Uint32* texels, const int* columns, Uint32* out, std::ptrdiff_t begin, std::ptrdiff_t end,
                int repeat, int offset) {
    auto x = begin;
#if defined(__SSE2__)
    if (spreadsFourAtATime(repeat)) {
        // A texel at a time: the rest of the first one's pixels, and those of the last few.
        const auto spread = [&](std::ptrdiff_t count) {
            const Uint32 value = texels[columns[x]] & kColorBits;
            for (const auto stop = std::min(x + count, end); x < stop; ++x) out[x] = value;
        };
        if (const int into = (offset + static_cast<int>(x)) % repeat; into != 0) spread(repeat - into);
        const __m128i colorBits = _mm_set1_epi32(static_cast<int>(kColorBits));
        const auto store = [&out](std::ptrdiff_t at, __m128i four) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), four);
        };
        const auto four = [&] {
            return _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + columns[x])), colorBits);
        };
        if (repeat == 2) {
            for (; x + 8 <= end; x += 8) {
                const __m128i v = four();
                store(x, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 0, 0)));
                store(x + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 2, 2)));
            }
        } else if (repeat == 3) {
            for (; x + 12 <= end; x += 12) {
                const __m128i v = four();
                store(x, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 0, 0)));
                store(x + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 1, 1)));
                store(x + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 2)));
            }
        } else {
            for (; x + 24 <= end; x += 24) {
                const __m128i v = four();
                store(x, _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 0, 0, 0)));
                store(x + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 0, 0)));
                store(x + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 1, 1)));
                store(x + 12, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 2, 2)));
                store(x + 16, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 2, 2)));
                store(x + 20, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3)));
            }
        }
        while (x < end) spread(repeat);
        return;
    }
#else
    (void)repeat;  // The plain loop takes each pixel's texel as it comes.
    (void)offset;
#endif
    for (; x < end; ++x) out[x] = texels[columns[x]] & kColorBits;
}

/// A texel, alpha in its top byte, is blended over a pixel of the canvas as the renderer blends a copy with a colour
/// or scaled: the colour is multiplied into the texel, and the texel's channels and alpha into `blendPremultiplied`.
/// What it takes of the texel and the colour, whatever the pixel below: each channel's share of the blend in its own
/// byte, and what stays of the pixel below, out of 255, in the top one.
Uint32 premultipliedShares(Uint32 texel, const Pixel& color) {
    const Uint32 alpha = (texel >> 24) * color.a / 255;
    const auto channel = [&](int shift, Uint32 by) {
        return (((texel >> shift) & 0xFF) * by / 255 * alpha / 255) << shift;
    };
    return channel(16, color.r) | channel(8, color.g) | channel(0, color.b) | (255 - alpha) << 24;
}

/// A pixel below, blended with shares from `premultipliedShares`: as the renderer blends it.
constexpr Uint32 blendedWithShares(Uint32 shares, Uint32 below) {
    const Uint32 kept = shares >> 24;
    const auto channel = [&](int shift) {
        return (((shares >> shift) & 0xFF) + ((below >> shift) & 0xFF) * kept / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

/// `premultipliedShares` of `count` texels. A row of texels scaled up is blended into several pixels, several rows
/// of them, so this part of the blend is done once a texel.
void sharesOf(const Uint32* texels, int count, const Pixel& color, Uint32* out) {
    int x = 0;
#if defined(__SSE2__)
    // Four at a time, a channel in each 16 bits, with the same products and cuts: a whole share of 255 is the high
    // half of a product with 0x8081, shifted by seven, exactly for every 16-bit number.
    const __m128i zero = _mm_setzero_si128();
    const __m128i byShare = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i tint = _mm_setr_epi16(color.b, color.g, color.r, color.a, color.b, color.g, color.r, color.a);
    const auto share = [&](__m128i product) { return _mm_srli_epi16(_mm_mulhi_epu16(product, byShare), 7); };
    const auto half = [&](__m128i texel) {
        texel = share(_mm_mullo_epi16(texel, tint));
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(texel, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i shares = share(_mm_mullo_epi16(texel, alpha));
        return _mm_or_si128(_mm_andnot_si128(alphaLanes, shares),
                            _mm_and_si128(alphaLanes, _mm_sub_epi16(full, alpha)));
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(four, zero)), half(_mm_unpackhi_epi8(four, zero))));
    }
#endif
    for (; x < count; ++x) out[x] = premultipliedShares(texels[x], color);
}

/// `blendedWithShares` over pixels `begin` up to `end`, from the shares of texel `columns[x]` for pixel `x`, those
/// of texel `firstTexel` first.
void blendPremultipliedRun(const Uint32* shares, int firstTexel, const int* columns, Uint32* out, std::ptrdiff_t begin,
                           std::ptrdiff_t end) {
    auto x = begin;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i byShare = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i colorBits = _mm_set1_epi32(static_cast<int>(kColorBits));
    const auto half = [&](__m128i texel, __m128i below) {
        const __m128i kept =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(texel, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(texel, _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(below, kept), byShare), 7));
    };
    for (; x + 4 <= end; x += 4) {
        const __m128i four = _mm_setr_epi32(static_cast<int>(shares[columns[x] - firstTexel]),
                                            static_cast<int>(shares[columns[x + 1] - firstTexel]),
                                            static_cast<int>(shares[columns[x + 2] - firstTexel]),
                                            static_cast<int>(shares[columns[x + 3] - firstTexel]));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i low = half(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi8(below, zero));
        const __m128i high = half(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi8(below, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_and_si128(_mm_packus_epi16(low, high), colorBits));
    }
#endif
    for (; x < end; ++x) out[x] = blendedWithShares(shares[columns[x] - firstTexel], out[x]);
}

/// A texel, alpha in its top byte, over a pixel of the canvas, as the renderer blends a plain copy one to one.
Uint32 blendedStraight(Uint32 texel, Uint32 below) {
    const int alpha = static_cast<int>(texel >> 24);
    if (alpha == 255) return texel & kColorBits;
    const auto channel = [&](int shift) {
        return static_cast<Uint32>(blendStraight(static_cast<int>((texel >> shift) & 0xFF),
                                                 static_cast<int>((below >> shift) & 0xFF), alpha))
               << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

void KeptCopies::Composer::reset(const Source& source, const CopiedRectangle& rectangle, const Placement& placement) {
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&placement.to, &placement.area, &visible)) visible = {};
    // The texels of the columns depend only on where the visible ones lie in the rectangle: a piece that stays, or
    // moves within the canvas, keeps them from the picture before.
    const bool sameColumns = !SDL_RectEmpty(&visible) && !columns_.empty() && rectangle.source.x == from_.x &&
                             rectangle.source.w == from_.w && placement.to.w == to_.w &&
                             visible.x - placement.to.x == offset_ && visible.w == visible_.w;
    source_ = &source;
    to_ = placement.to;
    from_ = rectangle.source;
    color_ = rectangle.color;
    plain_ = color_ == kPlainColor;
    premultiplied_ = (placement.scaled && !placement.pastEdge) || !plain_;
    rowBefore_ = -1;
    runsBefore_ = -1;
    visible_ = visible;
    if (SDL_RectEmpty(&visible_)) {
        columns_.clear();
        return;
    }
    down_ = NearestTexels(from_.h, to_.h).step;
    if (sameColumns) return;
    const NearestTexels across(from_.w, to_.w);
    offset_ = visible_.x - to_.x;
    // The texel of each visible column, from the bitmap's left edge.
    columns_.resize(static_cast<std::size_t>(visible_.w));
    for (int x = 0; x < visible_.w; ++x) columns_[x] = from_.x + across(offset_ + x);
    // The first visible column at or after each texel, from the first visible one on: where a run of texels starts.
    firstColumns_.assign(static_cast<std::size_t>(columns_.back() - columns_.front()) + 2, visible_.w);
    for (int x = visible_.w - 1; x >= 0; --x) firstColumns_[columns_[x] - columns_.front()] = x;
    for (auto texel = static_cast<std::ptrdiff_t>(firstColumns_.size()) - 2; texel >= 0; --texel) {
        firstColumns_[texel] = std::min(firstColumns_[texel], firstColumns_[texel + 1]);
    }
    // Scaled up a whole number of times, the renderer's nearest texels repeat each texel exactly as often.
    repeat_ = to_.w % from_.w == 0 ? to_.w / from_.w : 0;
    if (repeat_ > 0) {
        int texel = from_.x + offset_ / repeat_;
        int into = offset_ % repeat_;
        for (int x = 0; x < visible_.w && repeat_ > 0; ++x) {
            if (columns_[x] != texel) repeat_ = 0;
            if (++into == repeat_) {
                into = 0;
                ++texel;
            }
        }
    }
    // Stretched far, each texel covers a run of pixels, copied as one.
    columnEnds_.clear();
    if (!spreadsFourAtATime(repeat_) && visible_.w >= kLeastRunLength * from_.w) {
        for (int x = 1; x <= visible_.w; ++x) {
            if (x == visible_.w || columns_[x] != columns_[x - 1]) columnEnds_.push_back(x);
        }
    }
}

bool KeptCopies::Composer::repeatsRow(int y) const {
    return from_.y + NearestTexels(down_)(y - to_.y) == rowBefore_;
}

void KeptCopies::Composer::row(int y, Uint32* canvasRow, const Uint32* above) {
    const int row = from_.y + NearestTexels(down_)(y - to_.y);
    const Source& source = *source_;
    const Uint32* texels = source.texels.data() + static_cast<std::ptrdiff_t>(row) * source.width;
    Uint32* out = canvasRow + visible_.x;
    // Scaled up, the row above may have come from the same texels: its opaque runs are these pixels already.
    const bool again = std::exchange(rowBefore_, row) == row;
    const Uint32* from = again && above ? above + visible_.x : nullptr;
    if (!again) {
        // Where the runs of the row of texels fall among the visible columns: the same for each row scaled from it.
        spans_.clear();
        const auto first = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row]);
        const auto last = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row + 1]);
        const auto reaches = [this](const Run& r) { return r.end > columns_.front(); };
        // The first run that reaches the first visible column. Rows of texels one below the other have their runs
        // in about the same places, so the search starts where the row before found its own, and stays in memory
        // that was fetched for it.
        auto run = runsBefore_ < 0 ? std::partition_point(first, last, [&](const Run& r) { return !reaches(r); })
                                   : first + std::min<std::ptrdiff_t>(runsBefore_, last - first);
        while (run != first && reaches(*std::prev(run))) --run;
        while (run != last && !reaches(*run)) ++run;
        runsBefore_ = run - first;
        const auto firstAt = [this](int texel) -> std::ptrdiff_t {
            return firstColumns_[std::clamp(texel - columns_.front(), 0, static_cast<int>(firstColumns_.size()) - 1)];
        };
        for (; run != last && run->begin <= columns_.back(); ++run) {
            spans_.push_back({firstAt(run->begin), firstAt(run->end), run->opaque});
        }
        if (premultiplied_) {
            const bool blends =
                std::ranges::any_of(spans_, [this](const Span& span) { return !span.opaque || !plain_; });
            shares_.resize(static_cast<std::size_t>(columns_.back() - columns_.front()) + 1);
            if (blends) sharesOf(texels + columns_.front(), static_cast<int>(shares_.size()), color_, shares_.data());
        }
        // The next row of texels is blended a few rows of the canvas further down. Fetched now, it is in the
        // processor's cache by then: a frame starts with a cold cache, and these rows lie far apart in memory.
        if (row + 1 < from_.y + from_.h) {
            const Uint32* below = texels + source.width;
            for (int texel = columns_.front(); texel <= columns_.back(); texel += kTexelsToACacheLine) {
                __builtin_prefetch(below + texel);
            }
            __builtin_prefetch(below + columns_.back());
            const std::size_t next =
                std::min(source.rowStarts[row + 1] + static_cast<std::size_t>(runsBefore_), source.rowStarts[row + 2]);
            for (std::size_t at = next; at < std::min(next + 2 * kRunsToACacheLine, source.runs.size());
                 at += kRunsToACacheLine) {
                __builtin_prefetch(source.runs.data() + at);
            }
        }
    }
    for (const auto& [begin, end, opaque] : spans_) {
        if (opaque && plain_) {
            // Both blends give an opaque texel in its plain colour exactly.
            if (from) {
                std::memcpy(out + begin, from + begin, static_cast<std::size_t>(end - begin) * sizeof(Uint32));
            } else if (!columnEnds_.empty()) {
                auto run = std::ranges::upper_bound(columnEnds_, static_cast<int>(begin));
                for (auto x = begin; x < end; ++run) {
                    const auto stop = std::min<std::ptrdiff_t>(*run, end);
                    fillPixels(out + x, stop - x, texels[columns_[x]] & kColorBits);
                    x = stop;
                }
            } else {
                copyOpaque(texels, columns_.data(), out, begin, end, repeat_, offset_);
            }
        } else if (premultiplied_) {
            blendPremultipliedRun(shares_.data(), columns_.front(), columns_.data(), out, begin, end);
        } else {
            for (auto x = begin; x < end; ++x) out[x] = blendedStraight(texels[columns_[x]], out[x]);
        }
    }
}

void KeptCopies::compose(const Source& source, const CopiedRectangle& rectangle, const Placement& placement,
                         SDL_Surface& canvas) {
    thread_local Composer composer;
    composer.reset(source, rectangle, placement);
    const SDL_Rect& visible = composer.visible();
    SDL_LockSurface(&canvas);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        composer.row(y, screenRow(canvas, y), y > visible.y ? screenRow(canvas, y - 1) : nullptr);
    }
    SDL_UnlockSurface(&canvas);
}

const KeptCopies::Source* KeptCopies::sourceFor(const std::shared_ptr<const Bitmap>& bitmap) {
    auto found = sources_.find(bitmap.get());
    // A bitmap let go of may leave its address to a new one.
    if (found != sources_.end() &&
        (found->second.bitmap.lock() != bitmap || found->second.revision != bitmap->revision)) {
        sources_.erase(found);
        found = sources_.end();
    }
    if (found != sources_.end()) {
        found->second.unusedPictures = 0;
        return &found->second;
    }
    const Key key = sourceKeyOf(*bitmap);
    if (!seenBefore_.contains(key)) {
        seenNow_.insert(key);
        return nullptr;
    }
    return &sources_.emplace(bitmap.get(), makeSource(bitmap)).first->second;
}

bool KeptCopies::isOpaque(const Source& source, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto first = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[y]);
        const auto last = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[y + 1]);
        // Runs of one kind never touch, so one run must hold the whole row of the area.
        const auto run = std::lower_bound(first, last, area.x, [](const Run& r, int texel) { return r.end <= texel; });
        if (run == last || !run->opaque || run->begin > area.x || run->end < area.x + area.w) return false;
    }
    return true;
}

bool KeptCopies::hasSource(const std::shared_ptr<const Bitmap>& bitmap) const {
    const auto found = sources_.find(bitmap.get());
    if (found != sources_.end() && found->second.bitmap.lock() == bitmap &&
        found->second.revision == bitmap->revision) {
        return true;
    }
    return seenBefore_.contains(sourceKeyOf(*bitmap));
}

const KeptCopies::Source* KeptCopies::keptSource(const std::shared_ptr<const Bitmap>& bitmap, unsigned revision) const {
    const auto found = sources_.find(bitmap.get());
    if (found == sources_.end() || found->second.revision != revision || found->second.bitmap.lock() != bitmap) {
        return nullptr;
    }
    return &found->second;
}

void KeptCopies::footprintOf(const Source& source, const CopiedRectangle& rectangle, std::vector<SDL_Rect>& out) {
    const SDL_Rect& from = rectangle.source;
    const SDL_Rect& to = rectangle.destination;
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    // Each rectangle costs a pass over the pieces of a picture: bands and gaps much smaller than these save less.
    constexpr int kBandPixels = 32;
    constexpr int kGapPixels = 32;
    const int bandTexels = std::max(1, kBandPixels * from.h / to.h);
    const int gapTexels = std::max(1, kGapPixels * from.w / to.w);
    // The pixels that a run of texels may reach, with one to spare on either side for the nearest texel's rounding.
    const auto pixels = [](int begin, int end, int fromStart, int fromSize, int toStart, int toSize) {
        const auto at = [&](int texel) { return static_cast<double>(texel - fromStart) * toSize / fromSize; };
        const int first = toStart + static_cast<int>(std::floor(at(begin))) - 1;
        return std::pair{first, toStart + static_cast<int>(std::ceil(at(end))) + 1 - first};
    };
    thread_local std::vector<std::pair<int, int>> spans;
    for (int top = from.y; top < from.y + from.h; top += bandTexels) {
        const int bottom = std::min(top + bandTexels, from.y + from.h);
        spans.clear();
        for (int row = top; row < bottom; ++row) {
            const auto first = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row]);
            const auto last = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row + 1]);
            for (auto run = first; run != last; ++run) {
                const int begin = std::max(run->begin, from.x);
                const int end = std::min(run->end, from.x + from.w);
                if (begin < end) spans.emplace_back(begin, end);
            }
        }
        if (spans.empty()) continue;
        std::ranges::sort(spans);
        const std::pair<int, int> rows = pixels(top, bottom, from.y, from.h, to.y, to.h);
        const auto emit = [&](std::pair<int, int> span) {
            const auto [x, w] = pixels(span.first, span.second, from.x, from.w, to.x, to.w);
            out.push_back({x, rows.first, w, rows.second});
        };
        std::pair<int, int> joined = spans.front();
        for (const auto& span : spans) {
            if (span.first > joined.second + gapTexels) {
                emit(joined);
                joined = span;
            } else {
                joined.second = std::max(joined.second, span.second);
            }
        }
        emit(joined);
    }
}

void KeptCopies::keepSource(const std::shared_ptr<const Bitmap>& bitmap) {
    const auto found = sources_.find(bitmap.get());
    if (found != sources_.end() && found->second.bitmap.lock() == bitmap &&
        found->second.revision == bitmap->revision) {
        found->second.unusedPictures = 0;
    } else {
        seenNow_.insert(sourceKeyOf(*bitmap));
    }
}

KeptCopies::Source KeptCopies::makeSource(const std::shared_ptr<const Bitmap>& bitmap) {
    Source source{bitmap, bitmap->revision, bitmap->width, {}, {}, {}};
    source.texels.reserve(static_cast<std::size_t>(bitmap->width) * bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        source.rowStarts.push_back(source.runs.size());
        for (int x = 0; x < bitmap->width; ++x) {
            const Pixel& texel = bitmap->at(x, y);
            source.texels.push_back(Uint32{texel.a} << 24 | onScreen(texel));
            if (texel.a == 0) continue;
            const bool opaque = texel.a == 255;
            const bool continues = source.runs.size() > source.rowStarts.back() && source.runs.back().end == x &&
                                   source.runs.back().opaque == opaque;
            if (continues) {
                ++source.runs.back().end;
            } else {
                source.runs.push_back({x, x + 1, opaque});
            }
        }
    }
    source.rowStarts.push_back(source.runs.size());
    return source;
}

SDL_Texture* KeptCopies::textureFor(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle,
                                    const SDL_Rect& targetArea) {
    const SDL_Rect& to = rectangle.destination;
    const bool plainColor = rectangle.color == kPlainColor;
    const bool scaled = rectangle.source.w != to.w || rectangle.source.h != to.h;
    // Within the edge, the renderer scales a translucent copy straight onto the target, with a blend of its own.
    const bool stretchPays = scaled && !contains(targetArea, to);
    if ((!plainColor && !stretchPays) || (scaled && bitmap->smooth)) return nullptr;
    const Copy* copy = find(bitmap, rectangle);
    if (!copy) return nullptr;
    const bool plain = plainColor && copy->opaque;
    if (!plain && !stretchPays) return nullptr;
    SDL_Texture* texture = makeTexture(*copy, plain);
    if (!plain) {
        const Pixel& color = rectangle.color;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }
    return texture;
}

KeptCopies::Key KeptCopies::keyOf(const Bitmap& bitmap, const CopiedRectangle& rectangle) {
    const SDL_Rect& source = rectangle.source;
    return {&bitmap,
            bitmap.revision,
            source.x,
            source.y,
            source.w,
            source.h,
            rectangle.destination.w,
            rectangle.destination.h};
}

const KeptCopies::Copy* KeptCopies::find(const std::shared_ptr<const Bitmap>& bitmap,
                                         const CopiedRectangle& rectangle) {
    const Key key = keyOf(*bitmap, rectangle);
    auto found = kept_.find(key);
    // A bitmap let go of may leave its address to a new one.
    if (found != kept_.end() && found->second.bitmap.lock() != bitmap) {
        kept_.erase(found);
        found = kept_.end();
    }
    if (found != kept_.end()) {
        found->second.unusedPictures = 0;
        return &found->second;
    }
    if (!seenBefore_.contains(key)) {
        seenNow_.insert(key);
        return nullptr;
    }
    return &kept_.emplace(key, make(bitmap, key)).first->second;
}

KeptCopies::Copy KeptCopies::make(const std::shared_ptr<const Bitmap>& bitmap, const Key& key) {
    Copy copy;
    copy.bitmap = bitmap;
    copy.stretched = stretch(*bitmap, {key.x, key.y, key.width, key.height}, key.stretchedWidth, key.stretchedHeight);
    copy.opaque = true;
    for (int y = 0; y < key.stretchedHeight && copy.opaque; ++y) {
        const Pixel* texels = texelRow(*copy.stretched, y);
        copy.opaque =
            std::all_of(texels, texels + key.stretchedWidth, [](const Pixel& texel) { return texel.a == 255; });
    }
    return copy;
}

SDL_Texture* KeptCopies::makeTexture(const Copy& copy, bool plain) const {
    auto& texture = plain ? copy.plainTexture : copy.blendedTexture;
    if (texture) return texture.get();
    sdl::Surface converted;
    const SDL_Surface* pixels = copy.stretched.get();
    if (plain) {
        converted.reset(sdl::checked(SDL_ConvertSurfaceFormat(copy.stretched.get(), pictureFormatOf(target_), 0),
                                     "cannot convert a picture"));
        pixels = converted.get();
    }
    texture.reset(sdl::checked(
        SDL_CreateTexture(&target_, pixels->format->format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h),
        "cannot make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureBlendMode(texture.get(), plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture.get();
}

const KeptCopies::Shading* KeptCopies::findShading(std::span<const DrawList::Vertex, 6> corners,
                                                   const SDL_Rect& viewport) {
    const auto found = std::ranges::find_if(shadings_, [&](const Shading& shading) {
        return std::ranges::equal(shading.corners, corners) && shading.viewport.x == viewport.x &&
               shading.viewport.y == viewport.y;
    });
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

void KeptCopies::shadeRuns(Shading& shading) {
    // Shading without blending into pixels with alpha gives the renderer's own shades.
    const SDL_Rect to = placedOnCanvas(*shadedRectangleOf(shading.corners), shading.viewport);
    const sdl::Surface buffer(
        sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, std::max(to.x + to.w, 1), std::max(to.y + to.h, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888),
                     "cannot shade"));
    const sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> renderer(
        sdl::checked(SDL_CreateSoftwareRenderer(buffer.get()), "cannot shade"));
    SDL_RenderSetViewport(renderer.get(), &shading.viewport);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    const DrawList::Vertex& first = shading.corners[0];
    constexpr int kStride = sizeof first;
    SDL_RenderGeometryRaw(renderer.get(), nullptr, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, static_cast<int>(shading.corners.size()), nullptr, 0, 0);
    SDL_RenderFlush(renderer.get());
    for (int y = to.y; y < to.y + to.h; ++y) {
        shading.rowStarts.push_back(shading.runs.size());
        // Off the canvas's top or left the renderer shades nothing: those pixels are never drawn.
        if (y < 0) continue;
        for (int x = std::max(to.x, 0); x < to.x + to.w; ++x) {
            const Shade shade = shadeOf(screenRow(*buffer, y)[x]);
            ShadeRun* last = shading.runs.size() > shading.rowStarts.back() ? &shading.runs.back() : nullptr;
            if (last && last->end == x - to.x && last->shade.added == shade.added && last->shade.kept == shade.kept) {
                ++last->end;
            } else {
                shading.runs.push_back({x - to.x, x - to.x + 1, shade});
            }
        }
    }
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

SDL_Rect KeptCopies::shadedArea(const Shading& shading, const SDL_Rect& clip) {
    return visibleOnCanvas(*shadedRectangleOf(shading.corners), shading.viewport, clip);
}

void KeptCopies::shadeRow(const Shading& shading, int y, const SDL_Rect& visible, Uint32* canvasRow) {
    const SDL_Rect& to = shading.placed;
    Uint32* row = canvasRow + to.x;
    const auto first = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y]);
    const auto last = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y + 1]);
    for (auto run = first; run != last; ++run) {
        if (run->shade.kept == 256) continue;  // Clear: every pixel stays.
        const int begin = std::max(run->begin, visible.x - to.x);
        const int end = std::min(run->end, visible.x + visible.w - to.x);
        if (begin < end) blendShades(run->shade, row + begin, end - begin);
    }
}

void KeptCopies::shadeRowOver(const Shading& shading, int y, const SDL_Rect& visible, Uint32 below, Uint32* canvasRow) {
    const SDL_Rect& to = shading.placed;
    const int left = visible.x - to.x;
    const int right = visible.x + visible.w - to.x;
    Uint32* row = canvasRow + to.x;
    const auto first = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y]);
    const auto last = shading.runs.begin() + static_cast<std::ptrdiff_t>(shading.rowStarts[y - to.y + 1]);
    // Each pixel is written once: in its run's shade, and in the colour below where no run shades it.
    int reached = left;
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

std::optional<Pixel> KeptCopies::colorOf(const Source& source, const SDL_Rect& area) {
    if (area.w * area.h > kMostSwatchTexels) return std::nullopt;
    const Uint32 first = source.texels[static_cast<std::size_t>(area.y) * source.width + area.x];
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* texels = source.texels.data() + static_cast<std::ptrdiff_t>(y) * source.width;
        if (!std::all_of(texels + area.x, texels + area.x + area.w, [first](Uint32 texel) { return texel == first; })) {
            return std::nullopt;
        }
    }
    if (first >> 24 != 255) return std::nullopt;
    return Pixel{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first), 255};
}

bool KeptCopies::shadesAsAbove(const Shading& shading, int y) {
    const int row = y - shading.placed.y;
    return row > 0 && row < shading.placed.h && shading.likeRowAbove[row];
}

void KeptCopies::shade(const Shading& shading, SDL_Surface& canvas, const SDL_Rect& clip) {
    const SDL_Rect visible = shadedArea(shading, clip);
    SDL_LockSurface(&canvas);
    for (int y = visible.y; y < visible.y + visible.h; ++y) shadeRow(shading, y, visible, screenRow(canvas, y));
    SDL_UnlockSurface(&canvas);
}

bool KeptCopies::hasShading(std::span<const DrawList::Vertex, 6> corners, const SDL_Rect& viewport) const {
    return std::ranges::any_of(shadings_, [&](const Shading& shading) {
        return std::ranges::equal(shading.corners, corners) && shading.viewport.x == viewport.x &&
               shading.viewport.y == viewport.y;
    });
}

void KeptCopies::dropUnused(std::size_t mostBytes) {
    std::erase_if(shadings_, [](const Shading& shading) { return shading.unusedPictures > kMostUnusedPictures; });
    for (Shading& shading : shadings_) ++shading.unusedPictures;
    std::erase_if(kept_, [](const auto& entry) {
        return entry.second.unusedPictures > kMostUnusedPictures || entry.second.bitmap.expired();
    });
    // A backdrop that drifts is cut anew every few pictures, and each cut is kept as a copy of screen size: past
    // the budget, those drawn longest ago go first. What the last picture drew stays.
    std::size_t bytes = 0;
    for (const auto& [key, copy] : kept_) bytes += bytesOf(copy);
    while (bytes > mostBytes) {
        const auto oldest = std::ranges::max_element(
            kept_, [](const auto& a, const auto& b) { return a.second.unusedPictures < b.second.unusedPictures; });
        if (oldest == kept_.end() || oldest->second.unusedPictures == 0) break;
        bytes -= bytesOf(oldest->second);
        kept_.erase(oldest);
    }
    for (auto& [key, copy] : kept_) ++copy.unusedPictures;
    std::erase_if(sources_, [](const auto& entry) {
        return entry.second.unusedPictures > kMostUnusedPictures || entry.second.bitmap.expired();
    });
    for (auto& [bitmap, source] : sources_) ++source.unusedPictures;
    seenBefore_ = std::move(seenNow_);
    seenNow_.clear();
}

}  // namespace platform
