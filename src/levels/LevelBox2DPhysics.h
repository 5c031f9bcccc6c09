#pragma once

#include "platform/physics/PhysicsWorld.h"

class ScreenCamera;

/// Owns the level's physics world, which level objects reach as `Utils::m_world`:
/// `platform::Body body{*Utils::m_world, {.shape = platform::BodyShape::circle(12), .position = centre}};`
class LevelBox2DPhysics {
public:
    LevelBox2DPhysics();
    ~LevelBox2DPhysics();

    /// Steps the world. The camera only places the debug picture.
    void update(const ScreenCamera& camera);
    /// Pulls bodies towards an angle in radians, 0 being down.
    void setGravity(double angle);

private:
    void drawDebugPicture(const ScreenCamera& camera) const;

    platform::PhysicsWorld world_;
};
