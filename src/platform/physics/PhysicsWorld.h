#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"

class b2World;

namespace platform {

class Body;

/// A convex polygon in pixels that traces one body, for debug drawing.
struct Outline {
    std::vector<Point> corners;
    bool dynamic = false;
};

/// A 2D world of `Body` objects, with continuous collision. Positions are pixels, gravity is metres per second squared.
class PhysicsWorld {
public:
    PhysicsWorld(Point gravity, double pixelsPerMetre);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the world by one frame of 1/60 s.
    void step();
    void setGravity(Point gravity);

    /// The body in play whose shape holds the point, or null.
    const Body* bodyAt(Point position, bool staticOnly = false) const;
    /// One outline for each body in play.
    std::vector<Outline> outlines() const;

private:
    friend class Body;

    std::unique_ptr<b2World> world_;
    double pixelsPerMetre_;
};

}  // namespace platform
