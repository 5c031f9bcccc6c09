#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"

class b2World;

namespace platform {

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

    /// Whether the shape of a body in play holds the point.
    bool hasBodyAt(Point position, bool staticOnly = false) const;
    /// One outline for each body in play.
    std::vector<Outline> outlines() const;

private:
    friend class Body;

    std::unique_ptr<b2World> world_;
    double pixelsPerMetre_;
};

}  // namespace platform
