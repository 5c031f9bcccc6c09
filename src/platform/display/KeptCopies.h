#pragma once

#include <memory>
#include <optional>
#include <span>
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

/// The rectangle that the software renderer copies for six vertices of a picture, as it finds them: an upright, not
/// mirrored pair of triangles, split from the top left to the bottom right, in one colour. None for any other.
std::optional<CopiedRectangle> copiedRectangleOf(std::span<const DrawList::Vertex, 6> corners, int bitmapWidth,
                                                 int bitmapHeight);

/// The format of the target's own pictures: copies in it need no conversion.
Uint32 pictureFormatOf(SDL_Renderer& target);

/// Copies of parts of bitmaps that the software renderer would otherwise make again in every frame. It scales a copy
/// that runs past the target's edge into a new buffer of its full size before drawing it, and it blends every texel,
/// even the opaque ones, channel by channel. A kept copy is scaled once, and where every texel of it is opaque and its
/// colour plain, it is kept in the target's own format and drawn without blending, which gives the same pixels.
class KeptCopies {
public:
    explicit KeptCopies(SDL_Renderer& target) : target_(target) {}

    /// A texture to copy one to one onto `rectangle.destination` in place of the bitmap's rectangle, with its colour
    /// and blending set; null where the renderer's own copy costs no more. `targetArea` is the target's surface, in
    /// the viewport's pixels.
    SDL_Texture* find(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle,
                      const SDL_Rect& targetArea);
    /// Lets go of the copies that the pictures since the last call did not use.
    void dropUnused();
    void clear() { kept_.clear(); }

private:
    struct Copy {
        std::weak_ptr<const Bitmap> bitmap;
        unsigned revision = 0;
        SDL_Rect source{};
        int width = 0;
        int height = 0;
        bool plainColor = false;  ///< Drawn in white, at full alpha.
        bool plain = false;       ///< In a plain colour, and every texel opaque: drawn without blending.
        sdl::Owner<SDL_Texture, SDL_DestroyTexture> texture;  ///< Made once a copy pays.
        bool used = true;
    };

    Copy& copyFor(const std::shared_ptr<const Bitmap>& bitmap, const CopiedRectangle& rectangle, bool plainColor);
    void makeTexture(Copy& copy, const Bitmap& bitmap) const;

    SDL_Renderer& target_;
    std::vector<Copy> kept_;
};

}  // namespace platform
