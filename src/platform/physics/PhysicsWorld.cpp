/*
 * Advances a Box2D world in fixed steps and answers questions about it by walking its list of
 * bodies. The queries pass over disabled bodies and look at the first fixture alone, so they rely
 * on the one fixture that the constructor of `Body` gives.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/physics/Conversions.h"

namespace platform {
namespace {

constexpr float kTimeStep = 1.0F / 60;
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 10;
constexpr int kCircleCorners = 16;

/// The corners of a shape in its body's own frame.
std::vector<b2Vec2> cornersOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    std::vector<b2Vec2> corners;
    for (int i = 0; i < kCircleCorners; ++i) {
        // Corners lie at equal turns around the body's centre: number 4 of 16 is a quarter turn,
        // at (0, radius).
        const b2Rot turn(2 * b2_pi * static_cast<float>(i) / kCircleCorners);
        corners.push_back(shape.m_radius * turn.GetXAxis());
    }
    return corners;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Point gravity, double pixelsPerMetre)
    : world_(std::make_unique<b2World>(b2Vec2_zero)), pixelsPerMetre_(pixelsPerMetre) {
    setGravity(gravity);
}

// Defined here, where `b2World` is a complete type, as the `unique_ptr` needs to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() {
    world_->Step(kTimeStep, kVelocityIterations, kPositionIterations);
}

void PhysicsWorld::setGravity(Point gravity) {
    world_->SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

const Body* PhysicsWorld::bodyAt(Point position, bool staticOnly) const {
    const b2Vec2 point = toMetres(position, pixelsPerMetre_);
    // Box2D puts new bodies at the head of its list, so where shapes overlap the one created last
    // answers.
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsEnabled() || (staticOnly && body->GetType() != b2_staticBody)) continue;
        if (body->GetFixtureList()->TestPoint(point)) return ownerOf(*body);
    }
    return nullptr;
}

std::vector<Outline> PhysicsWorld::outlines() const {
    std::vector<Outline> result;
    for (const b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        Outline& outline = result.emplace_back();
        outline.dynamic = body->GetType() == b2_dynamicBody;
        for (const b2Vec2& corner : cornersOf(*body->GetFixtureList()->GetShape())) {
            // The corners are in the body's own frame; `GetWorldPoint` applies its angle and
            // position before the change to pixels.
            outline.corners.push_back(toPixels(body->GetWorldPoint(corner), pixelsPerMetre_));
        }
    }
    return result;
}

}  // namespace platform
