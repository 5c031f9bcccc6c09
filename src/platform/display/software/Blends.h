#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display/Bitmap.h"

struct SDL_Rect;
struct SDL_Surface;

// The software renderer's blends, pixel by pixel, and the kernels that run them over rows of the canvas. Each kernel
// has a plain form and, where the processor has SSE2, a form that does four pixels at a time with the same products
// and cuts: both give the same pixels to the bit, which the test of the kernels proves over every alpha and channel.
// The game draws with the SSE2 forms unless built with TUMBLEWICK_PLAIN_DRAWING.
namespace platform {

constexpr std::uint32_t kColorBits = 0xFFFFFF;

constexpr std::uint32_t onScreen(const Pixel& pixel) {
    return std::uint32_t{pixel.r} << 16 | std::uint32_t{pixel.g} << 8 | pixel.b;
}

// The renderer's two blends, channel by channel. A straight copy with no colour takes the first; a scaled one, or
// one with a colour, multiplies the colour and the alpha in first and takes the second.
constexpr int blendStraight(int source, int below, int alpha) {
    return below + (((source - below) * alpha) >> 8);
}

constexpr int blendPremultiplied(int source, int below, int alpha) {
    return source * alpha / 255 + (255 - alpha) * below / 255;
}

/// A pixel of a shading, ready to blend over the canvas.
struct Shade {
    std::uint32_t added;  ///< To each channel.
    std::uint32_t kept;   ///< Of each channel below, out of 256.
};

/// A third, for a rectangle shaded from its corners, which the renderer shades into a buffer first and then blends
/// with a blender of its own: each channel the shade's share plus the pixel's share, each cut to a whole by itself.
/// Kept as the part that the shade adds and the part of the pixel below that stays, out of 256, it blends red and
/// blue in one multiplication, and exactly.
inline Shade shadeOf(std::uint32_t shade) {
    const std::uint32_t alpha = shade >> 24;
    if (alpha == 0) return {0, 256};
    if (alpha == 255) return {shade & 0xFFFFFF, 0};
    std::uint32_t added = 0;
    for (const int shift : {0, 8, 16}) added |= ((((shade >> shift) & 0xFF) * alpha) >> 8) << shift;
    return {added, 255 - alpha};
}

constexpr std::uint32_t blendShade(const Shade& shade, std::uint32_t below) {
    return shade.added + ((((below & 0xFF00FF) * shade.kept) >> 8) & 0xFF00FF) +
           ((((below & 0xFF00) * shade.kept) >> 8) & 0xFF00);
}

/// A texel, alpha in its top byte, is blended over a pixel of the canvas as the renderer blends a copy with a colour
/// or scaled: the colour is multiplied into the texel, and the texel's channels and alpha into `blendPremultiplied`.
/// What it takes of the texel and the colour, whatever the pixel below: each channel's share of the blend in its own
/// byte, and what stays of the pixel below, out of 255, in the top one.
inline std::uint32_t premultipliedShares(std::uint32_t texel, const Pixel& color) {
    const std::uint32_t alpha = (texel >> 24) * color.a / 255;
    const auto channel = [&](int shift, std::uint32_t by) {
        return (((texel >> shift) & 0xFF) * by / 255 * alpha / 255) << shift;
    };
    return channel(16, color.r) | channel(8, color.g) | channel(0, color.b) | (255 - alpha) << 24;
}

/// A pixel below, blended with shares from `premultipliedShares`: as the renderer blends it.
constexpr std::uint32_t blendedWithShares(std::uint32_t shares, std::uint32_t below) {
    const std::uint32_t kept = shares >> 24;
    const auto channel = [&](int shift) {
        return (((shares >> shift) & 0xFF) + ((below >> shift) & 0xFF) * kept / 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

/// A texel, alpha in its top byte, over a pixel of the canvas, as the renderer blends a plain copy one to one.
inline std::uint32_t blendedStraight(std::uint32_t texel, std::uint32_t below) {
    const int alpha = static_cast<int>(texel >> 24);
    if (alpha == 255) return texel & kColorBits;
    const auto channel = [&](int shift) {
        return static_cast<std::uint32_t>(blendStraight(static_cast<int>((texel >> shift) & 0xFF),
                                                        static_cast<int>((below >> shift) & 0xFF), alpha))
               << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

namespace kernels::plain {

/// Sets `count` pixels to the value.
inline void fillPixels(std::uint32_t* out, std::ptrdiff_t count, std::uint32_t value) {
    for (std::ptrdiff_t x = 0; x < count; ++x) out[x] = value;
}

/// `blendShade` over a run of pixels. A gradient over a menu covers a third of the screen in every frame.
inline void blendShades(const Shade& shade, std::uint32_t* pixels, int count) {
    for (int x = 0; x < count; ++x) pixels[x] = blendShade(shade, pixels[x]);
}

/// Whether `copyOpaque` spreads several texels at a time over their pixels where each covers `repeat` pixels.
constexpr bool spreadsFourAtATime(int /*repeat*/) {
    return false;  // It takes each pixel's texel as it comes.
}

/// Opaque texels onto pixels `begin` up to `end`, texel `columns[x]` for pixel `x`. Where each texel covers `repeat`
/// pixels in a row, starting at pixel `-offset`, a form may spread several texels at a time over their pixels.
inline void copyOpaque(const std::uint32_t* texels, const int* columns, std::uint32_t* out, std::ptrdiff_t begin,
                       std::ptrdiff_t end, int /*repeat*/, int /*offset*/) {
    for (auto x = begin; x < end; ++x) out[x] = texels[columns[x]] & kColorBits;
}

/// `premultipliedShares` of `count` texels. A row of texels scaled up is blended into several pixels, several rows
/// of them, so this part of the blend is done once a texel.
inline void sharesOf(const std::uint32_t* texels, int count, const Pixel& color, std::uint32_t* out) {
    for (int x = 0; x < count; ++x) out[x] = premultipliedShares(texels[x], color);
}

/// `blendedWithShares` over pixels `begin` up to `end`, from the shares of texel `columns[x]` for pixel `x`, those
/// of texel `firstTexel` first.
inline void blendPremultipliedRun(const std::uint32_t* shares, int firstTexel, const int* columns, std::uint32_t* out,
                                  std::ptrdiff_t begin, std::ptrdiff_t end) {
    for (auto x = begin; x < end; ++x) out[x] = blendedWithShares(shares[columns[x] - firstTexel], out[x]);
}

}  // namespace kernels::plain

#if defined(__SSE2__)
namespace kernels::sse2 {

inline void fillPixels(std::uint32_t* out, std::ptrdiff_t count, std::uint32_t value) {
    if (count < 4) return plain::fillPixels(out, count, value);
    // Four at a time, the last four overlapping those before where the count is not a multiple of four.
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (std::ptrdiff_t x = 0; x + 4 < count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4), four);
}

inline void blendShades(const Shade& shade, std::uint32_t* pixels, int count) {
    // Four pixels at a time, a channel in each 16 bits: the same products and cuts, so the same pixels. With the
    // channel in the high byte, the high half of its product with what is kept is the product cut by eight bits. A
    // shade that keeps all of the pixel is never blended, so what is kept fits in a byte.
    const __m128i zero = _mm_setzero_si128();
    const __m128i kept = _mm_set1_epi16(static_cast<short>(shade.kept));
    const __m128i added = _mm_set1_epi32(static_cast<int>(shade.added));
    const __m128i colorBits = _mm_set1_epi32(0xFFFFFF);
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        const __m128i low = _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, below), kept);
        const __m128i high = _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, below), kept);
        const __m128i blended = _mm_add_epi8(_mm_and_si128(_mm_packus_epi16(low, high), colorBits), added);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), blended);
    }
    plain::blendShades(shade, pixels + x, count - x);
}

constexpr bool spreadsFourAtATime(int repeat) {
    return repeat == 2 || repeat == 3 || repeat == 6;
}

/// Four texels of whole repeats spread over their pixels, from pixel `x` on while `step` more fit before `end`.
template <int Repeat>
inline void spreadFour(const std::uint32_t* texels, const int* columns, std::uint32_t* out, std::ptrdiff_t& x,
                       std::ptrdiff_t end) {
    const __m128i colorBits = _mm_set1_epi32(static_cast<int>(kColorBits));
    const auto store = [&out](std::ptrdiff_t at, __m128i four) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), four);
    };
    for (; x + 4 * Repeat <= end; x += 4 * Repeat) {
        const __m128i v =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + columns[x])), colorBits);
        if constexpr (Repeat == 2) {
            store(x, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 0, 0)));
            store(x + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 2, 2)));
        } else if constexpr (Repeat == 3) {
            store(x, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 0, 0)));
            store(x + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 1, 1)));
            store(x + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 2)));
        } else {
            store(x, _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 0, 0, 0)));
            store(x + 4, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 0, 0)));
            store(x + 8, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 1, 1)));
            store(x + 12, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 2, 2, 2)));
            store(x + 16, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 2, 2)));
            store(x + 20, _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3)));
        }
    }
}

inline void copyOpaque(const std::uint32_t* texels, const int* columns, std::uint32_t* out, std::ptrdiff_t begin,
                       std::ptrdiff_t end, int repeat, int offset) {
    if (!spreadsFourAtATime(repeat)) return plain::copyOpaque(texels, columns, out, begin, end, repeat, offset);
    auto x = begin;
    // A texel at a time: the rest of the first one's pixels, and those of the last few.
    const auto spread = [&](std::ptrdiff_t count) {
        const std::uint32_t value = texels[columns[x]] & kColorBits;
        for (const auto stop = std::min(x + count, end); x < stop; ++x) out[x] = value;
    };
    if (const int into = (offset + static_cast<int>(x)) % repeat; into != 0) spread(repeat - into);
    if (repeat == 2) {
        spreadFour<2>(texels, columns, out, x, end);
    } else if (repeat == 3) {
        spreadFour<3>(texels, columns, out, x, end);
    } else {
        spreadFour<6>(texels, columns, out, x, end);
    }
    while (x < end) spread(repeat);
}

inline void sharesOf(const std::uint32_t* texels, int count, const Pixel& color, std::uint32_t* out) {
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
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(four, zero)), half(_mm_unpackhi_epi8(four, zero))));
    }
    plain::sharesOf(texels + x, count - x, color, out + x);
}

inline void blendPremultipliedRun(const std::uint32_t* shares, int firstTexel, const int* columns, std::uint32_t* out,
                                  std::ptrdiff_t begin, std::ptrdiff_t end) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i byShare = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i colorBits = _mm_set1_epi32(static_cast<int>(kColorBits));
    const auto half = [&](__m128i texel, __m128i below) {
        const __m128i kept =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(texel, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(texel, _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(below, kept), byShare), 7));
    };
    auto x = begin;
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
    plain::blendPremultipliedRun(shares, firstTexel, columns, out, x, end);
}

}  // namespace kernels::sse2
#endif

#if defined(__SSE2__) && !defined(TUMBLEWICK_PLAIN_DRAWING)
namespace drawn = kernels::sse2;
#else
namespace drawn = kernels::plain;
#endif

using drawn::blendPremultipliedRun;
using drawn::blendShades;
using drawn::copyOpaque;
using drawn::fillPixels;
using drawn::sharesOf;
using drawn::spreadsFourAtATime;

/// Blends the colour over pixels `begin` up to `end` of a row of the canvas, as `fillRectangle` does.
inline void fillRow(std::uint32_t* row, int begin, int end, const Pixel& color) {
    // Both blends give an opaque colour exactly.
    if (color.a == 255) return fillPixels(row + begin, end - begin, onScreen(color));
    for (int x = begin; x < end; ++x) {
        const std::uint32_t below = row[x];
        row[x] = onScreen({static_cast<std::uint8_t>(blendPremultiplied(color.r, (below >> 16) & 0xFF, color.a)),
                           static_cast<std::uint8_t>(blendPremultiplied(color.g, (below >> 8) & 0xFF, color.a)),
                           static_cast<std::uint8_t>(blendPremultiplied(color.b, below & 0xFF, color.a)), 255});
    }
}

/// Blends the colour over the canvas where `destination` and `clip` meet, exactly as the software renderer fills
/// such a rectangle in plain colour, pixel by pixel and far slower. Both rectangles are in the pixels of the
/// viewport, which lies at `viewport` on the canvas. False where the canvas is in a format it does not blend.
bool fillRectangle(SDL_Surface& canvas, const SDL_Rect& destination, const Pixel& color, const SDL_Rect& viewport,
                   const SDL_Rect& clip);

}  // namespace platform
