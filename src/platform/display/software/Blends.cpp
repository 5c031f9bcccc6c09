/*
 * Clips a rectangle to the canvas, then blends a plain colour over it row by row in main memory.
 */
#include "platform/display/software/Blends.h"

#include "platform/display/software/Quads.h"

namespace platform {

bool fillRectangle(SDL_Surface& canvas, const SDL_Rect& destination, const Pixel& color, const SDL_Rect& viewport,
                   const SDL_Rect& clip) {
    // The rows are written as 32-bit pixels in this layout; any other canvas is left untouched.
    if (canvas.format->format != SDL_PIXELFORMAT_RGB888) return false;
    const SDL_Rect visible = visibleOnCanvas(destination, viewport, clip);
    SDL_LockSurface(&canvas);
    for (int y = visible.y; y < visible.y + visible.h; ++y)
        fillRow(rowOf(canvas, y), visible.x, visible.x + visible.w, color);
    SDL_UnlockSurface(&canvas);
    return true;
}

}  // namespace platform
