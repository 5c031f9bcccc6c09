/*
 * Moves pictures between files, SDL surfaces and bitmaps, and cuts textures from them. Encoded
 * bytes become a surface in `decodeSurface`, which is then copied either to plain pixels or, for
 * atlases, to a palette with one index byte per pixel. Surfaces are owned by smart pointers and
 * the bitmaps hold copies, so nothing of SDL outlives a load. Failures surface as exceptions.
 */
#include "platform/display/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/Sdl.h"
#include "platform/display/PictureSize.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Files.h"

namespace platform {

// The surface borrows the pixels, so the bitmap must outlive it and must not be resized meanwhile.
// It needs an unpacked bitmap, since a packed one keeps nothing in `pixels`.
sdl::Surface sdl::surfaceOver(const Bitmap& bitmap) {
    return Surface(
        checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                   bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                "cannot make a surface"));
}

// RGBA32 names the byte order r, g, b, a on any machine, which is the layout of Pixel, so rows can
// be copied as raw bytes.
Bitmap sdl::copyOf(SDL_Surface& surface) {
    Surface converted;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(
            checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "cannot convert a picture"));
    }
    const SDL_Surface& source = converted ? *converted : surface;
    Bitmap bitmap(source.w, source.h);
    // Goes row by row because a surface's pitch may exceed the width of its pixels.
    for (std::ptrdiff_t row = 0; row < source.h && source.w > 0; ++row) {
        std::memcpy(bitmap.pixels.data() + row * source.w, static_cast<const char*>(source.pixels) + row * source.pitch,
                    sizeof(Pixel) * source.w);
    }
    return bitmap;
}

namespace {

sdl::Surface decodeSurface(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must stay alive until decoding ends.
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(
        sdl::checked(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "not a picture"));
    // No GIF: its decoder here allocates by sizes that no look at the head can foresee, and has freed memory that was
    // never its own, on pictures that anyone on the web can send.
    if (!IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get())) throw std::runtime_error("not a PNG or JPEG picture");
    // The 0 tells SDL_image not to close the stream; its owner does that, and a second close would
    // free it twice.
    return sdl::Surface(sdl::checked(IMG_Load_RW(stream.get(), 0), "a broken picture"));
}

/// Fills palette and indices from a surface of RGBA bytes. False when it has too many colours.
bool packColors(const SDL_Surface& surface, Bitmap& packed) {
    constexpr std::size_t kMostColors = 256;
    std::vector<std::uint32_t> colors;
    // Pixels are read as one unbroken run without regard to the pitch, so rows must follow each
    // other without padding.
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    std::size_t index = 0;
    for (std::size_t i = 0; i < packed.indices.size(); ++i) {
        if (i == 0 || pixels[i] != pixels[i - 1]) {  // Pixel art comes in runs.
            index = std::ranges::find(colors, pixels[i]) - colors.begin();
            // An index of 256 means that 256 colours are stored and this one is not among them.
            // Exactly 256 colours still fit, the last as index 255.
            if (index == kMostColors) return false;
            if (index == colors.size()) colors.push_back(pixels[i]);
        }
        packed.indices[i] = static_cast<std::uint8_t>(index);
    }
    // The palette is filled after the last pixel, so a failed attempt leaves it empty.
    for (const std::uint32_t color : colors) packed.palette.push_back(std::bit_cast<Pixel>(color));
    return true;
}

void copyIndexed(SDL_Surface& surface, Bitmap& packed) {
    const SDL_Palette& palette = *surface.format->palette;
    // Any index byte must find an entry, even if the file's palette is shorter; the spare entries
    // stay transparent.
    packed.palette.resize(256);
    for (int i = 0; i < palette.ncolors; ++i) packed.palette[i] = std::bit_cast<Pixel>(palette.colors[i]);
    // SDL_GetColorKey returns 0 when the surface has a transparent colour; its palette entry is
    // cleared, as the indices carry no alpha.
    if (Uint32 clear = 0; SDL_GetColorKey(&surface, &clear) == 0) packed.palette.at(clear) = {};
    for (std::ptrdiff_t row = 0; row < surface.h; ++row) {
        std::memcpy(&packed.indices[row * surface.w], static_cast<const char*>(surface.pixels) + row * surface.pitch,
                    surface.w);
    }
}

// Surfaces that already have 8-bit indices keep them, RGBA ones are packed if their colours allow,
// and the rest, such as 24-bit pictures, become plain pixels.
Bitmap packedCopyOf(SDL_Surface& surface) {
    Bitmap packed;
    packed.width = surface.w;
    packed.height = surface.h;
    packed.indices.resize(static_cast<std::size_t>(surface.w) * surface.h);
    if (surface.format->format == SDL_PIXELFORMAT_INDEX8) {
        copyIndexed(surface, packed);
    } else if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || !packColors(surface, packed)) {
        return sdl::copyOf(surface);
    }
    return packed;
}

}  // namespace

Bitmap Bitmap::decode(std::string_view bytes) {
    // The temporary surface lives until the copy is done.
    return sdl::copyOf(*decodeSurface(bytes));
}

Bitmap Bitmap::loadPacked(const std::string& path) {
    // Read outside the try block, so an error from reading does not get the path put before it
    // here.
    const std::string bytes = readFile(path);
    try {
        // Judged by what the file claims, before a huge picture takes seconds and gigabytes to decode. A PNG or JPEG
        // whose head cannot be read is one that the decoder would read as we cannot.
        const auto claimed = readPictureSize(bytes);
        if (!claimed) throw std::runtime_error("not a PNG or JPEG picture, or one cut short");
        refuseCostly(*claimed, kMostPackedSide);
        const sdl::Surface surface = decodeSurface(bytes);
        // The first check trusted the file's head; this one measures what was really decoded,
        // before the copy is made.
        refuseCostly({static_cast<std::uint32_t>(surface->w), static_cast<std::uint32_t>(surface->h)}, kMostPackedSide);
        return packedCopyOf(*surface);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

void Bitmap::savePng(const std::string& path) const {
    if (IMG_SavePNG(sdl::surfaceOver(*this).get(), path.c_str()) != 0) sdl::fail("cannot write " + path);
}

Texture Texture::of(Bitmap bitmap) {
    // Measured before the bitmap is moved away.
    const Rect whole{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return {std::make_shared<const Bitmap>(std::move(bitmap)), whole, {}, whole.width, whole.height};
}

// Copies the region into a bitmap of its own, which is unpacked even if the source was packed,
// since `at` looks up the palette.
Texture Texture::mirrored() const {
    const int left = static_cast<int>(region.x);
    const int top = static_cast<int>(region.y);
    Bitmap facing(static_cast<int>(region.width), static_cast<int>(region.height));
    for (int y = 0; y < facing.height; ++y) {
        for (int x = 0; x < facing.width; ++x) facing.at(x, y) = bitmap->at(left + facing.width - 1 - x, top + y);
    }
    // A new bitmap starts unsmoothed, so the flag must be carried over.
    facing.smooth = bitmap->smooth;
    Texture turned = of(std::move(facing));
    // The empty margins left and right change places: with width 20, offset 3 and a region 10
    // wide, the new offset is 7.
    turned.offset = {width - offset.x - region.width, offset.y};
    turned.width = width;
    turned.height = height;
    return turned;
}

}  // namespace platform
