#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Stage;

/// Draws a stage through an SDL renderer. A GPU draws each batch of the frame's triangles in a draw call; for SDL's
/// software renderer, most of the frame is blended in main memory, and only where it changed.
class Renderer {
public:
    /// Borrows the SDL renderer, and for a software renderer without a window, the surface that it draws into.
    explicit Renderer(SDL_Renderer& target, SDL_Surface* canvas = nullptr);
    ~Renderer();

    /// Draws the stage with its top left corner at `origin`, and the rest of the target dark. Most frames show what
    /// the one before showed, so when the triangles and their pictures are the ones drawn last time, this draws
    /// nothing and answers false: the target still holds the picture.
    bool draw(const Stage& stage, Point origin = {});
    /// Where the last draw that answered true may have changed the target, in the target's pixels: what a window
    /// must send to the screen, and no more. They may overlap. One covers the whole target where the frame was not
    /// drawn in main memory, or not only where it differs from the one before.
    const std::vector<SDL_Rect>& changedRectangles() const;
    /// The target has lost its picture: the next draw draws.
    void forgetPicture();
    /// After the device was reset: every bitmap is copied to it again when it is next drawn.
    void forgetTextures();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// A window's picture without the window: the stage drawn frame after frame, as a window's renderer draws it.
class Offscreen {
public:
    /// How the pictures' rectangles are blended onto the picture.
    enum class Blending {
        InMemory,    ///< Copies of them blended where the picture lies in memory, as a window's renderer blends them.
        ByRenderer,  ///< Each left to the renderer: slower, and the same pixels.
    };

    /// The stage's top left corner goes to `origin`.
    Offscreen(int width, int height, Point origin = {}, Blending blending = Blending::InMemory);
    ~Offscreen();

    /// The picture once the stage's current frame is drawn.
    Bitmap draw(const Stage& stage);
    /// As after the desktop lost the window's picture: the frame drawn again, even where nothing changed.
    Bitmap redraw(const Stage& stage);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Draws the stage without a window.
Bitmap takeScreenshot(const Stage& stage);
/// What a window of the given size shows of the stage, placed as `screenIn` places it.
Bitmap takeScreenshot(const Stage& stage, int windowWidth, int windowHeight);

}  // namespace platform
