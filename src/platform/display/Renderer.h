#pragma once

#include <memory>

#include "platform/display/Bitmap.h"

struct SDL_Renderer;

namespace platform {

class Stage;

/// Draws a stage through an SDL renderer, one draw call for each batch.
class Renderer {
public:
    /// Borrows the SDL renderer.
    explicit Renderer(SDL_Renderer& target);
    ~Renderer();

    void draw(const Stage& stage);
    /// After the device was reset: every bitmap is copied to it again when it is next drawn.
    void forgetTextures();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Draws the stage without a window.
Bitmap takeScreenshot(const Stage& stage);

}  // namespace platform
