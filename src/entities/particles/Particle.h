#pragma once

#include <memory>

#include "sprites/RecipeSprite.h"

class Entity;
class Level;
class ScreenCamera;

/// One slot of a `ParticlesManager`. The kind of the sprite that it is given decides how it behaves and ends, and
/// what its four parameters mean: see ParticleRules.cpp.
class Particle {
public:
    Particle(Level& owner, platform::Container& layer);

    void assignNewValues(std::unique_ptr<RecipeSprite> picture, double x, double y, double xSpeed, double ySpeed,
                         double speedKept, double p1, double p2, double p3, double p4);
    /// Follows `leader` from now on, with the set-up point as the offset from it.
    void setEntity(const Entity* leader = nullptr);
    void update();
    void updateFreeze();
    void updateScreenPosition(const ScreenCamera& camera);
    /// Frees the slot.
    void removeSprite();

    Level& level;
    platform::Container& container;
    std::unique_ptr<RecipeSprite> sprite;  ///< Null in a free slot.
    const Entity* entity = nullptr;        ///< What it follows, which must outlive it.

    double xPos = 0;  ///< In level pixels, or relative to `entity`.
    double yPos = 0;
    double originalXPos = 0;
    double originalYPos = 0;
    double x_offset = 0;  ///< Sideways sway, only drawn.
    double z_offset = 0;  ///< Height above the ground, only drawn.
    double xVel = 0;
    double yVel = 0;
    double friction = 0;  ///< The share of its speed that it keeps each frame.

    double foo1 = 0;
    double foo2 = 0;
    double foo3 = 0;
    double foo4 = 0;
    int counter1 = 0;
    int counter2 = 0;
    int counter3 = 0;
    bool goingDownFlag = false;  ///< The phases of a glyph.
    bool waitingToGoUpFlag = false;
    bool DO_NOT_UPDATE = false;  ///< Holds it still.
    bool dead = false;

private:
    int point_frame_counter = 0;
};
