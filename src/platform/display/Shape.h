#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// Free-form drawing in plain colours, for debug pictures and light effects. It takes no touches.
class Shape : public DisplayObject {
public:
    struct Vertex {
        Point position;
        Color color = kWhite;
        double alpha = 1;
    };

    Shape() { touchable = false; }

    void clear() { triangles_.clear(); }
    /// Colour and alpha blend from corner to corner.
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { triangles_.push_back({a, b, c}); }
    void addConvexPolygon(std::span<const Point> corners, Color color, double alpha = 1);
    void addLine(Point from, Point to, Color color, double alpha = 1, double thickness = 1);

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    std::vector<std::array<Vertex, 3>> triangles_;
};

}  // namespace platform
