#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// Shows one picture at its full size, sampled nearest-neighbour.
class Image : public DisplayObject {
public:
    Image() = default;
    explicit Image(Texture picture) : texture(std::move(picture)) {}

    Texture texture;
    Color color = kWhite;  ///< Multiplies the picture's colours.

    Rect boundsUnder(const Matrix& matrix) const override {
        return matrix.apply(Rect{0, 0, texture.width, texture.height});
    }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;
};

}  // namespace platform
