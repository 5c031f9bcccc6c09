#pragma once

#include "platform/Geometry.h"

class Level;

/// The virtual stick: a finger's drag away from where it went down steers the hero.
/// The stick's origin trails the finger, so a change of direction never needs a long way back.
class SwipeControl {
public:
    explicit SwipeControl(Level& level) : level_(level) {}

    /// Positions are in stage pixels.
    void touchBegan(platform::Point position);
    void touchMoved(platform::Point position);
    void touchEnded();
    /// Lets go of the stick until the finger is put down anew.
    void clearInput() { fingerDown_ = false; }
    void update();

    bool isFingerDown() const { return fingerDown_; }
    /// Where the stick is at rest, in logical pixels of the screen.
    platform::Point origin() const { return origin_; }

    /// The power last sent to the hero, from 0.5 to 1.
    double POWER = 0;
    /// The drag's angle: 0 to the left, then counter-clockwise on screen.
    double DIRECTION_ANGLE = 0;

private:
    void steerHero(platform::Point drag, double distance);
    void driftOrigin(platform::Point drag, double distance);

    Level& level_;
    bool fingerDown_ = false;
    platform::Point finger_{};
    platform::Point target_{};  ///< The finger as the last update saw it.
    platform::Point origin_{-1, -1};
};
