#include "platform/display/Bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/Sdl.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Files.h"

namespace platform {

sdl::Surface sdl::surfaceOver(const Bitmap& bitmap) {
    return Surface(
        checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                   bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                "cannot make a surface"));
}

Bitmap sdl::copyOf(SDL_Surface& surface) {
    Surface converted;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(
            checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "cannot convert a picture"));
    }
    const SDL_Surface& source = converted ? *converted : surface;
    Bitmap bitmap(source.w, source.h);
    for (std::ptrdiff_t row = 0; row < source.h && source.w > 0; ++row) {
        std::memcpy(bitmap.pixels.data() + row * source.w, static_cast<const char*>(source.pixels) + row * source.pitch,
                    sizeof(Pixel) * source.w);
    }
    return bitmap;
}

Bitmap Bitmap::decode(std::string_view bytes) {
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(
        sdl::checked(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "not a picture"));
    if (!IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get()) && !IMG_isGIF(stream.get())) {
        throw std::runtime_error("not a PNG, JPEG or GIF picture");
    }
    const sdl::Surface surface(sdl::checked(IMG_Load_RW(stream.get(), 0), "a broken picture"));
    return sdl::copyOf(*surface);
}

Bitmap Bitmap::load(const std::string& path) {
    const std::string bytes = readFile(path);
    try {
        return decode(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

void Bitmap::savePng(const std::string& path) const {
    if (IMG_SavePNG(sdl::surfaceOver(*this).get(), path.c_str()) != 0) sdl::fail("cannot write " + path);
}

Texture Texture::of(Bitmap bitmap) {
    const Rect whole{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    return {std::make_shared<const Bitmap>(std::move(bitmap)), whole, {}, whole.width, whole.height};
}

}  // namespace platform
