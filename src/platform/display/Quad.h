#pragma once

#include <array>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour, with an alpha for each corner.
class Quad : public DisplayObject {
public:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Quad(double width, double height, Color fill = kWhite) : color(fill), size_{width, height} {}

    Color color;

    void setCornerAlpha(Corner corner, double alpha) { cornerAlphas_[corner] = alpha; }
    /// From that alpha along the top edge to nothing at the bottom.
    void fadeDownward(double topAlpha) { cornerAlphas_ = {topAlpha, topAlpha, 0, 0}; }
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{0, 0, size_.x, size_.y}); }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Point size_;
    std::array<double, 4> cornerAlphas_{1, 1, 1, 1};
};

}  // namespace platform
