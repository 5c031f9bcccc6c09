/*
 * Keeps a picture as a flat list of triangles: polygons and lines are cut into triangles as they
 * are added, and measuring and drawing both walk that one list.
 */
#include "platform/display/Shape.h"

#include "platform/display/DrawList.h"

namespace platform {

void Shape::addConvexPolygon(std::span<const Point> corners, Color color, double alpha) {
    // A fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3, and fewer than
    // three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        addTriangle({corners[0], color, alpha}, {corners[i - 1], color, alpha}, {corners[i], color, alpha});
    }
}

void Shape::addLine(Point from, Point to, Color color, double alpha, double thickness) {
    const Point along{to.x - from.x, to.y - from.y};
    if (along.length() == 0) return;
    // Scales the line's vector to half the thickness: from (0, 0) to (10, 0) with thickness 2,
    // `half` is 0.1 and `side` is (0, 1).
    const double half = thickness / 2 / along.length();
    const Point side{-along.y * half, along.x * half};
    const std::array<Point, 4> corners{{{from.x + side.x, from.y + side.y},
                                        {to.x + side.x, to.y + side.y},
                                        {to.x - side.x, to.y - side.y},
                                        {from.x - side.x, from.y - side.y}}};
    addConvexPolygon(corners, color, alpha);
}

Rect Shape::boundsUnder(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const auto& triangle : triangles_) {
        for (const Vertex& vertex : triangle) {
            const Rect spot = matrix.apply(Rect{vertex.position.x, vertex.position.y});
            all = all ? all->united(spot) : spot;
        }
    }
    // Without triangles, the answer lies where the matrix puts the shape's origin.
    return all.value_or(Rect{matrix.tx, matrix.ty});
}

void Shape::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& triangle : triangles_) list.addTriangle(state, triangle);
}

}  // namespace platform
