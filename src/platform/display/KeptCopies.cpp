#include "platform/display/KeptCopies.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr Pixel kPlainColor{255, 255, 255, 255};

bool isWhole(float value) {
    return std::floor(value) == value;
}

bool isOpaque(const Bitmap& bitmap, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (bitmap.at(x, y).a != 255) return false;
        }
    }
    return true;
}

/// The texels of the area, in the format of the renderer's textures.
sdl::Surface cutOut(const Bitmap& bitmap, const SDL_Rect& area) {
    sdl::Surface part(sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32),
                                   "cannot make a surface"));
    for (int y = 0; y < area.h; ++y) {
        auto* row =
            reinterpret_cast<Pixel*>(static_cast<Uint8*>(part->pixels) + static_cast<std::ptrdiff_t>(y) * part->pitch);
        for (int x = 0; x < area.w; ++x) row[x] = bitmap.at(area.x + x, area.y + y);
    }
    return part;
}

}  // namespace

std::optional<CopiedRectangle> copiedRectangleOf(std::span<const DrawList::Vertex, 6> corners, int bitmapWidth,
                                                 int bitmapHeight) {
    const auto& [topLeft, topRight, bottomRight, again, bottomRightAgain, bottomLeft] =
        std::tie(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5]);
    const bool pair = again == topLeft && bottomRightAgain == bottomRight;
    const bool oneColor =
        topRight.color == topLeft.color && bottomRight.color == topLeft.color && bottomLeft.color == topLeft.color;
    const bool upright = topRight.y == topLeft.y && bottomRight.x == topRight.x && bottomLeft.x == topLeft.x &&
                         bottomLeft.y == bottomRight.y && topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
    const bool mapped = topRight.u == bottomRight.u && bottomLeft.u == topLeft.u && topRight.v == topLeft.v &&
                        bottomLeft.v == bottomRight.v && topLeft.u < bottomRight.u && topLeft.v < bottomRight.v;
    const bool onPixels = isWhole(topLeft.x) && isWhole(topLeft.y) && isWhole(bottomRight.x) && isWhole(bottomRight.y);
    if (!pair || !oneColor || !upright || !mapped || !onPixels) return std::nullopt;

    // Cut to whole texels as the renderer cuts them, in single precision.
    const auto width = static_cast<float>(bitmapWidth);
    const auto height = static_cast<float>(bitmapHeight);
    SDL_Rect source{static_cast<int>(topLeft.u * width), static_cast<int>(topLeft.v * height), 0, 0};
    source.w = static_cast<int>(bottomRight.u * width - static_cast<float>(source.x));
    source.h = static_cast<int>(bottomRight.v * height - static_cast<float>(source.y));
    if (source.w <= 0 || source.h <= 0 || source.x + source.w > bitmapWidth || source.y + source.h > bitmapHeight) {
        return std::nullopt;
    }
    const SDL_Rect destination{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                               static_cast<int>(bottomRight.x - topLeft.x),
                               static_cast<int>(bottomRight.y - topLeft.y)};
    return CopiedRectangle{source, destination, topLeft.color};
}

Uint32 pictureFormatOf(SDL_Renderer& target) {
    SDL_Window* window = SDL_RenderGetWindow(&target);
    return window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_RGB888};
}

SDL_Texture* KeptCopies::find(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle,
                              const SDL_Rect& targetArea) {
    const SDL_Rect& to = rectangle.destination;
    const bool plainColor = rectangle.color == kPlainColor;
    const bool scaled = rectangle.source.w != to.w || rectangle.source.h != to.h;
    const bool pastEdge = to.x < targetArea.x || to.y < targetArea.y || to.x + to.w > targetArea.x + targetArea.w ||
                          to.y + to.h > targetArea.y + targetArea.h;
    // Within the edge, the renderer scales a translucent copy straight onto the target, with a blend of its own.
    const bool stretchPays = scaled && pastEdge;
    // The renderer stretches a smooth bitmap by its own rules.
    if ((!plainColor && !stretchPays) || (scaled && bitmap->smooth)) return nullptr;
    Copy& copy = copyFor(bitmap, rectangle, plainColor);
    if (!copy.plain && !stretchPays) return nullptr;
    if (!copy.texture) makeTexture(copy, *bitmap);
    if (!copy.plain) {
        const Pixel& color = rectangle.color;
        SDL_SetTextureColorMod(copy.texture.get(), color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(copy.texture.get(), color.a);
    }
    return copy.texture.get();
}

KeptCopies::Copy& KeptCopies::copyFor(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle,
                                      bool plainColor) {
    const SDL_Rect& source = rectangle.source;
    const auto found = std::ranges::find_if(kept_, [&](const Copy& copy) {
        return copy.source.x == source.x && copy.source.y == source.y && copy.source.w == source.w &&
               copy.source.h == source.h && copy.width == rectangle.destination.w &&
               copy.height == rectangle.destination.h && copy.plainColor == plainColor &&
               copy.revision == bitmap->revision && copy.bitmap.lock() == bitmap;
    });
    if (found != kept_.end()) {
        found->used = true;
        return *found;
    }
    const bool opaque = plainColor && isOpaque(*bitmap, source);
    kept_.push_back(
        {bitmap, bitmap->revision, source, rectangle.destination.w, rectangle.destination.h, plainColor, opaque});
    return kept_.back();
}

void KeptCopies::makeTexture(Copy& copy, const Bitmap& bitmap) const {
    const sdl::Surface part = cutOut(bitmap, copy.source);
    sdl::Surface stretched(
        sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, copy.width, copy.height, 32, SDL_PIXELFORMAT_RGBA32),
                     "cannot make a surface"));
    // Scaled as the renderer scales a copy into its buffer: nearest texels, without blending.
    SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(part.get(), nullptr, stretched.get(), nullptr);
    if (copy.plain) {
        stretched.reset(sdl::checked(SDL_ConvertSurfaceFormat(stretched.get(), pictureFormatOf(target_), 0),
                                     "cannot convert a picture"));
    }
    copy.texture.reset(sdl::checked(
        SDL_CreateTexture(&target_, stretched->format->format, SDL_TEXTUREACCESS_STATIC, copy.width, copy.height),
        "cannot make a texture"));
    SDL_UpdateTexture(copy.texture.get(), nullptr, stretched->pixels, stretched->pitch);
    SDL_SetTextureBlendMode(copy.texture.get(), copy.plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void KeptCopies::dropUnused() {
    std::erase_if(kept_, [](const Copy& copy) { return !copy.used || copy.bitmap.expired(); });
    for (Copy& copy : kept_) copy.used = false;
}

}  // namespace platform
