/*
 * Converts between pixels and Box2D's metres, narrowing to float on the way in, and keeps in a
 * body's user data the address of its `Body`, which has to be marked again whenever that object
 * changes its address.
 */
#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <bit>
#include <cstdint>

#include "platform/Geometry.h"

namespace platform {

class Body;

inline b2Vec2 toMetres(Point pixels, double pixelsPerMetre) {
    return {static_cast<float>(pixels.x / pixelsPerMetre), static_cast<float>(pixels.y / pixelsPerMetre)};
}

inline Point toPixels(b2Vec2 metres, double pixelsPerMetre) {
    return {metres.x * pixelsPerMetre, metres.y * pixelsPerMetre};
}

inline void markOwner(b2Body& body, const Body* owner) {
    body.GetUserData().pointer = std::bit_cast<std::uintptr_t>(owner);
}

inline const Body* ownerOf(b2Body& body) {
    return std::bit_cast<const Body*>(body.GetUserData().pointer);
}

}  // namespace platform
