#pragma once

#include <optional>

#include "platform/Geometry.h"

class Hero;

/// Works out, frame by frame, how to hold the stick so that the hero goes straight to a tile and stops on it.
///
/// It never lets the hero overshoot, since the slightest step past the tile would start to push whatever lies beyond.
class Steering {
public:
    Steering(const Hero& hero, int direction, int tiles);

    /// The stick for the next frame, at most 1 long; nothing once the finger should lift.
    std::optional<platform::Point> nextStick() const;
    /// Pixels from the hero to the tile, along the way and across it together.
    double distance() const;
    /// Whole tiles still to go, counted from the tile that holds the hero's centre.
    int tilesRemaining() const;

private:
    /// A vector in the frame of the way: `ahead` along it, `aside` across it.
    struct Heading {
        double ahead = 0;
        double aside = 0;
    };

    double remaining() const;
    std::optional<Heading> whilePushing() const;
    std::optional<Heading> onFirmGround(Heading toGo) const;
    std::optional<Heading> onIce(Heading toGo, Heading velocity) const;
    bool isTargetIcy() const;
    Heading headingOf(platform::Point vector) const;

    const Hero& hero_;
    int direction_;
    platform::Point target_;
};
