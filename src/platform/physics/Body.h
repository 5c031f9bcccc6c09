#pragma once

#include <memory>

#include "platform/Geometry.h"

class b2Body;

namespace platform {

class PhysicsWorld;

/// The outline of a body, in pixels, centred on the body's position.
struct BodyShape {
    static constexpr BodyShape circle(double radius) { return {.isCircle = true, .radius = radius}; }
    static constexpr BodyShape box(double width, double height) { return {.width = width, .height = height}; }

    bool isCircle = false;
    double radius = 0;
    double width = 0;
    double height = 0;
};

/// What a body is made from. The defaults describe a frictionless wall.
struct BodyDefinition {
    BodyShape shape{};
    Point position{};      ///< The centre, in pixels.
    double angle = 0;      ///< Radians, clockwise on screen.
    bool dynamic = false;  ///< Dynamic bodies move and never sleep; the others stand still.
    bool parked = false;   ///< Starts out of play, see `Body::park`.
    double friction = 0;
    double density = 0.1;  ///< With 0, a dynamic body weighs one kilogram and never spins.
    double restitution = 0;
};

/// One body of a `PhysicsWorld`. It leaves the world when destroyed, so it must not outlive the world.
/// Positions are pixels, velocities metres per second.
class Body {
public:
    Body(PhysicsWorld& world, const BodyDefinition& definition);
    Body(Body&& other) noexcept;

    Point position() const;
    /// Puts the body there, and back into play if it was parked. Staying in place costs nothing.
    void moveTo(Point position);
    /// Takes the body out of play until the next `moveTo`. A parked body costs nothing.
    void park();
    /// An inactive body touches nothing, wherever it is moved.
    void setActive(bool active);
    bool isInPlay() const { return active_ && !parked_; }

    double angle() const;
    void setAngle(double radians);
    void setLinearVelocity(double xVelocity, double yVelocity);
    /// How hard it pressed on another body in the last step, in newton-seconds; 0 when they do not touch.
    double largestImpulseOn(const Body& other) const;

private:
    struct LeaveWorld {
        void operator()(b2Body* body) const;
    };

    std::unique_ptr<b2Body, LeaveWorld> body_;
    double pixelsPerMetre_;
    bool parked_;
    bool active_ = true;
};

}  // namespace platform
