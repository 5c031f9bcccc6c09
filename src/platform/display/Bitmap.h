#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color kWhite = 0xFFFFFF;

/// One pixel, with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel of(Color color, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                static_cast<std::uint8_t>(color), alpha};
    }
    constexpr Color color() const { return Color{r} << 16 | Color{g} << 8 | b; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, row by row. The renderer copies them to the GPU when it first draws them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    /// Decodes a PNG or JPEG. Throws std::runtime_error with the reason.
    static Bitmap decode(std::string_view bytes);
    /// For atlases: a picture of at most 256 colours is packed into a quarter of the memory, and is then read-only.
    /// Throws std::runtime_error naming the file, also for a picture more than `kMostPackedSide` pixels on a side.
    static Bitmap loadPacked(const std::string& path);
    /// Twice the side of the largest atlas, and what every graphics card takes as one texture.
    static constexpr int kMostPackedSide = 4096;
    void savePng(const std::string& path) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const {
        const std::size_t place = static_cast<std::size_t>(y) * width + x;
        return palette.empty() ? pixels[place] : palette[indices[place]];
    }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    /// In place of `pixels` in a packed bitmap.
    std::vector<Pixel> palette;
    std::vector<std::uint8_t> indices;
    /// Raised by whoever changes the pixels, so that the renderer copies them again.
    unsigned revision = 0;
    /// Blends neighbouring pixels when scaled: for anything but pixel art.
    bool smooth = false;
    /// An opaque white pixel, or -1. Plain quads are drawn with it and so stay in the same batch.
    int solidX = -1;
    int solidY = -1;
};

}  // namespace platform
