#pragma once

#include "entities/Entity.h"
#include "sprites/RecipeSprite.h"

/// What sets one kind of bullet apart. See the table in Bullet.cpp.
struct BulletKind;

/// One slot of the `BulletsManager`. Its position is its centre, and its sprite decides its kind.
class Bullet : public Entity {
public:
    explicit Bullet(Level& owner);

    void assignNewValues(std::unique_ptr<RecipeSprite> picture, double x, double y, int direction, double newSpeed,
                         double speedKept, double p1, double p2, double p3, double p4);
    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void bulletToLevelCollisionDetection();
    void wallCollision() override;
    void impact() { dead = true; }
    bool isFireBullet() const;
    /// It is in flight and looks like this.
    bool is(SpriteKind look) const;
    bool isCollidingWithEntities() const { return !dead; }
    /// Frees the slot.
    void removeSprite();

    double POWER = 1;  ///< The damage that it deals to an enemy.
    bool IS_HERO_BULLET = false;
    double friction = 1;
    double foo1 = 0;  ///< For an aimed shot: its target, and whether it leaves a skull there.
    double foo2 = 0;
    double foo3 = 0;
    double foo4 = 0;

private:
    void aimAtHero();
    void applyKind();
    void steer();
    void burnOut();
    bool isOutOfRange() const;
    void dissolve();
    void landAtTarget();
    void bounceOffWalls();
    void burstIntoSnow();
    void placeThrownShadow();

    const BulletKind* traits = nullptr;
};
