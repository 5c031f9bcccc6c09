#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

/// A stage of pictures and shapes made from bytes, in a window of some size, and what changes in it from frame to
/// frame: scenes that nobody picked, to hold the drawing in memory to the renderer's own.
class RandomScene {
public:
    explicit RandomScene(std::string_view bytes);
    RandomScene(const RandomScene&) = delete;
    RandomScene& operator=(const RandomScene&) = delete;

    /// Changes what the next bytes say for the next frame; false once they are used up.
    bool next();

private:
    std::string_view bytes_;  // Read first: they give the stage its size.
    std::size_t at_ = 0;

public:
    platform::Stage stage;
    int windowWidth = 0;
    int windowHeight = 0;
    platform::Point origin;

private:
    unsigned byte();
    void addPicture(const std::vector<platform::Texture>& textures);
    void addShape();

    std::vector<platform::DisplayObject*> objects_;
};

/// Draws the scene for as many frames as its bytes say, at most `frames`, in four windows: one that keeps its picture
/// from frame to frame, one that draws each frame again in full, one whose renderer draws everything itself, and a
/// new renderer's own drawing of each frame alone. Where they differ: the frame, the window and the first pixel.
std::optional<std::string> firstDifference(std::string_view bytes, int frames);
