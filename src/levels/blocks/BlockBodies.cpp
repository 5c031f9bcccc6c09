/*
 * Builds a disc and four edge boxes parked in the shared world, so that none of them stops
 * anything until it is moved to a block, and closes or opens a seam by moving its box to the edge
 * or parking it.
 */
#include "levels/blocks/BlockBodies.h"

#include "Utils.h"
#include "entities/Entity.h"

namespace {

constexpr double kRadius = Utils::HALF_TILE_WIDTH;
constexpr double kSeamLength = Utils::TILE_WIDTH;
constexpr double kSeamThickness = 16;

platform::Body parkedBody(platform::BodyShape shape) {
    return {*Utils::m_world, {.shape = shape, .parked = true}};
}

platform::Body seamToward(int direction) {
    return parkedBody(Entity::isHorDirection(direction) ? platform::BodyShape::box(kSeamThickness, kSeamLength)
                                                        : platform::BodyShape::box(kSeamLength, kSeamThickness));
}

}  // namespace

BlockBodies::BlockBodies()
    : body(parkedBody(platform::BodyShape::circle(kRadius))),
      seams{seamToward(Entity::DOWN), seamToward(Entity::LEFT), seamToward(Entity::UP), seamToward(Entity::RIGHT)} {}

void BlockBodies::setSeam(int direction, bool closed, platform::Point centre) {
    // The index holds only while Entity numbers its directions consecutively as down, left, up,
    // right, the order in which the constructor fills the array.
    platform::Body& seam = seams[direction - Entity::DOWN];
    if (closed) {
        const Entity::Step step = Entity::stepOf(direction);
        seam.moveTo({centre.x + step.x * kRadius, centre.y + step.y * kRadius});
    } else {
        seam.park();
    }
}

void BlockBodies::parkAll() {
    body.park();
    for (platform::Body& seam : seams) seam.park();
}

void BlockBodies::switchOff() {
    body.setActive(false);
    for (platform::Body& seam : seams) seam.setActive(false);
}
