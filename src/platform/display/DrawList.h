#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

namespace platform {

/// What a display object inherits from its ancestors.
struct DrawState {
    Matrix matrix;
    double alpha = 1;
    ColorFilter filter;
    Rect clip;
};

/// One frame's triangles in drawing order, batched for as long as bitmap, clip and blending stay the same.
/// It keeps its memory from frame to frame.
class DrawList {
public:
    struct Vertex {
        float x;
        float y;
        Pixel color;
        float u;
        float v;
        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        std::shared_ptr<const Bitmap> bitmap;  ///< Null for plain colour.
        Rect clip;
        /// Adds the bitmap's white silhouette to the picture, where other batches cover it.
        bool glow = false;
        int firstVertex = 0;
        int vertexCount = 0;
        bool operator==(const Batch&) const = default;
    };

    /// The software renderer stops a texel short on a picture that is not upright. This makes up for it.
    bool widenTurnedPictures = false;
    /// The software renderer loses a gradient stretched far over one texel of a large bitmap, or reads past it.
    /// This draws gradients in plain colour instead.
    bool plainGradients = false;

    void reset(Color background);
    void addPicture(const DrawState& state, const Texture& picture, Color color);
    /// The alphas are in the order top left, top right, bottom left, bottom right.
    void addRectangle(const DrawState& state, Point size, Color color, const std::array<double, 4>& alphas);
    void addTriangle(const DrawState& state, const std::array<Shape::Vertex, 3>& corners);

    Color background() const { return background_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }
    /// The same picture: the same triangles, of the same bitmaps.
    bool operator==(const DrawList& other) const {
        return background_ == other.background_ && vertices_ == other.vertices_ && batches_ == other.batches_;
    }

private:
    using Corners = std::array<Vertex, 4>;

    void useBatch(const std::shared_ptr<const Bitmap>& bitmap, const Rect& clip, bool glow);
    void addCorners(const Corners& corners);

    Color background_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform
