#pragma once

#include <memory>

#include "levels/collisions/BlocksByTile.h"
#include "platform/Geometry.h"

class GameSprite;
class Level;
class ScreenCamera;
enum class SpriteKind;

namespace platform {
class Container;
}

/// A trigger: a fixed tile or area that reacts to the hero and to blocks, without being an obstacle itself.
class Collision {
public:
    /// A tile with its top-left corner at (x, y).
    Collision(Level& owner, double x, double y);
    Collision(Level& owner, const platform::Rect& area);
    Collision(const Collision&) = delete;
    Collision& operator=(const Collision&) = delete;
    virtual ~Collision();

    /// Runs once the items and villagers exist.
    virtual void postInit() {}
    virtual void update() {}
    /// Runs right after `update`, before the next trigger's.
    virtual void checkEntitiesCollision() {}
    /// Stamps the trigger's marks into the grid again.
    virtual void updateValues() {}
    virtual void updateScreenPosition(const ScreenCamera& camera);

    void activate() { active = true; }
    void deactivate() { active = false; }
    /// Moves back to where it was built.
    void reset();

    double getMidXPos() const { return xPos + WIDTH / 2; }
    double getMidYPos() const { return yPos + HEIGHT / 2; }
    /// The tile under the centre.
    TriggerTile tile() const { return TriggerTile::at(getMidXPos(), getMidYPos()); }
    platform::Rect area() const { return {xPos, yPos, WIDTH, HEIGHT}; }
    platform::Rect getAABB() const { return {xPos + aabb.x, yPos + aabb.y, aabb.width, aabb.height}; }
    bool isInsideScreen() const;
    bool isInsideInnerScreen() const;

    double xPos;
    double yPos;
    const double originalXPos;
    const double originalYPos;
    const double WIDTH;
    const double HEIGHT;
    bool dead = false;  ///< The roster removes it in the same pass.
    bool active = true;
    std::unique_ptr<GameSprite> sprite;  ///< Areas have none.

protected:
    static constexpr platform::Rect kInsetBox{4, 4, 16, 16};
    static constexpr int kNoProtection = -1;

    /// Makes the picture and lays it flat on a layer, under everything that stands there.
    void layOn(platform::Container& layer, SpriteKind picture);
    const BlocksByTile& blocks() const;
    bool isTileFree() const;
    bool isHeroOnTile() const;
    /// Hurts a hero whose body meets the box, unless it holds the power-up `protection`.
    void hurtHeroOnContact(int protection = kNoProtection) const;

    Level& level;
    platform::Rect aabb{0, 0, 24, 24};  ///< Relative to the position.
};
