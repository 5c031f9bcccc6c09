#pragma once

#include <box2d/b2_math.h>

#include "platform/Geometry.h"

namespace platform {

inline b2Vec2 toMetres(Point pixels, double pixelsPerMetre) {
    return {static_cast<float>(pixels.x / pixelsPerMetre), static_cast<float>(pixels.y / pixelsPerMetre)};
}

inline Point toPixels(b2Vec2 metres, double pixelsPerMetre) {
    return {metres.x * pixelsPerMetre, metres.y * pixelsPerMetre};
}

}  // namespace platform
