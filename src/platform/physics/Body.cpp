/*
 * Builds one Box2D body with a single fixture from a definition and passes calls on it through,
 * converting pixels to metres on the way in and back on the way out. Whether the body takes part
 * in the simulation follows from two flags, parked and active, and each call that changes one of
 * them brings the body's enabled state in line. The body also carries the address of its `Body`,
 * which `PhysicsWorld::bodyAt` answers with.
 */
#include "platform/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Conversions.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

void addFixture(b2Body& body, const BodyDefinition& definition, double pixelsPerMetre) {
    b2FixtureDef fixture;
    fixture.friction = static_cast<float>(definition.friction);
    fixture.density = static_cast<float>(definition.density);
    fixture.restitution = static_cast<float>(definition.restitution);

    const BodyShape& shape = definition.shape;
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape.isCircle) {
        circle.m_radius = static_cast<float>(shape.radius / pixelsPerMetre);
        fixture.shape = &circle;
    } else {
        // `SetAsBox` wants half extents: at 32 pixels per metre, a box of 64x32 pixels gives 1 and
        // 0.5.
        const b2Vec2 half = toMetres({shape.width / 2, shape.height / 2}, pixelsPerMetre);
        box.SetAsBox(half.x, half.y);
        fixture.shape = &box;
    }
    // Box2D clones the shape here, so the local circle and box need not outlive the call.
    body.CreateFixture(&fixture);

    // Without a mass, gravity would not move it.
    const b2MassData unitMass{.mass = 1, .center = b2Vec2_zero, .I = 0};
    if (definition.dynamic && definition.density == 0) body.SetMassData(&unitMass);
}

}  // namespace

Body::Body(PhysicsWorld& world, const BodyDefinition& definition)
    : pixelsPerMetre_(world.pixelsPerMetre_), parked_(definition.parked) {
    b2BodyDef body;
    body.type = definition.dynamic ? b2_dynamicBody : b2_staticBody;
    body.position = toMetres(definition.position, pixelsPerMetre_);
    body.angle = static_cast<float>(definition.angle);
    body.allowSleep = !definition.dynamic;
    body.enabled = isInPlay();
    body_.reset(world.world_->CreateBody(&body));
    addFixture(*body_, definition, pixelsPerMetre_);
    markOwner(*body_, this);
}

// The user data must follow to the new address, or `ownerOf` would answer with the old object. The
// moved-from body holds null and leaves nothing to destroy.
Body::Body(Body&& other) noexcept
    : body_(std::move(other.body_)),
      pixelsPerMetre_(other.pixelsPerMetre_),
      parked_(other.parked_),
      active_(other.active_) {
    if (body_) markOwner(*body_, this);
}

// The world allocates its bodies itself, so they go back through it rather than through `delete`.
void Body::LeaveWorld::operator()(b2Body* body) const {
    body->GetWorld()->DestroyBody(body);
}

Point Body::position() const {
    return toPixels(body_->GetPosition(), pixelsPerMetre_);
}

void Body::moveTo(Point position) {
    const b2Vec2 target = toMetres(position, pixelsPerMetre_);
    // The comparison is made in metres, after rounding to float; an equal target skips the
    // transform. The velocity is kept either way.
    if (target != body_->GetPosition()) body_->SetTransform(target, body_->GetAngle());
    parked_ = false;
    body_->SetEnabled(isInPlay());
}

void Body::park() {
    parked_ = true;
    body_->SetEnabled(false);
}

// Activating a parked body does not bring it back into play: that takes a `moveTo` as well.
void Body::setActive(bool active) {
    active_ = active;
    body_->SetEnabled(isInPlay());
}

double Body::angle() const {
    return body_->GetAngle();
}

void Body::setAngle(double radians) {
    body_->SetTransform(body_->GetPosition(), static_cast<float>(radians));
}

void Body::setLinearVelocity(double xVelocity, double yVelocity) {
    body_->SetLinearVelocity({static_cast<float>(xVelocity), static_cast<float>(yVelocity)});
}

// Takes the strongest single contact point, not the sum: points with 3 and 5 answer 5. Box2D also
// lists contacts whose bounding boxes merely overlap; these have no points and add nothing.
double Body::largestImpulseOn(const Body& other) const {
    float largest = 0;
    for (const b2ContactEdge* edge = body_->GetContactList(); edge != nullptr; edge = edge->next) {
        if (edge->other != other.body_.get()) continue;
        const b2Manifold& manifold = *edge->contact->GetManifold();
        for (int i = 0; i < manifold.pointCount; ++i) largest = std::max(largest, manifold.points[i].normalImpulse);
    }
    return largest;
}

}  // namespace platform
