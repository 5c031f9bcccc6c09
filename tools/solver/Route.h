#pragma once

#include <random>
#include <string>
#include <vector>

#include "solver/Search.h"

namespace solver {

/// A solution spelt out as moves, in legs: each is a walk and the push that follows it.
///
/// A leg can be varied by detours and rests. That changes when and where the hero meets the enemies, but no push.
class Route {
public:
    /// Starts with short, straight walks that keep to the board where they can.
    Route(const Puzzle& puzzle, const Solution& solution);

    std::string moves() const;
    int legCount() const { return static_cast<int>(legs_.size()); }
    /// The leg that is under way after so many steps.
    int legAfter(int steps) const;
    /// Draws another walk for one leg, with a rest on the way.
    void vary(int leg, std::mt19937& dice);

private:
    struct Leg {
        Position start;
        Shove shove;
        std::string pause;  ///< What the leg before it needs to take effect.
        std::string walk;
    };

    /// With dice, some tiles count as long, which makes a detour.
    std::string findWalk(const Leg& leg, std::mt19937* dice) const;

    const Puzzle* puzzle_;
    std::vector<Leg> legs_;
};

}  // namespace solver
