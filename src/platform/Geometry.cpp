/*
 * Holds the longer rectangle and matrix arithmetic: overlap and union of upright rectangles, and
 * mapping, chaining and inverting affine maps.
 */
#include "platform/Geometry.h"

#include <algorithm>

namespace platform {

// Without the early return, rectangles that lie apart would give negative sizes. {0, 0, 10, 10}
// and {6, 4, 10, 10} share {6, 4, 4, 6}.
Rect Rect::intersection(const Rect& other) const {
    if (!intersects(other)) return {};
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

// An empty rectangle still counts with its corner, so uniting with {} draws the origin in.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    // Sizes come from the sides, not from differences of corners, so a whole width stays whole at any position.
    const Point origin = apply(Point{rect.x, rect.y});
    // The mapped corners are the origin plus either side, both or none, so negative parts alone
    // move the left and top edges. A quarter turn (a 0, b 1, c -1, d 0) takes {0, 0, 10, 4} to
    // {-4, 0, 4, 10}.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

// Order matters: doubling and then moving by 3 gives tx 3, the reverse gives tx 6.
Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.apply(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

// A determinant of 0 raises no error but fills the result with infinities or NaNs.
Matrix Matrix::inverse() const {
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace platform
