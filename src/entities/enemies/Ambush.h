#pragma once

#include <optional>

#include "game_utils/StateMachine.h"

class Block;
class Enemy;

/// Lets an enemy start hidden, and rise once few enough enemies are left. It counts itself among them.
class Ambush {
public:
    static constexpr State IS_HIDDEN_STATE{"IS_HIDDEN_STATE"};
    static constexpr State IS_EMERGING_STATE{"IS_EMERGING_STATE"};

    /// The number of enemies at which it rises; none for an enemy that does not hide.
    using Threshold = std::optional<int>;

    /// Where it comes out. It takes the place of the nearest resting block of its kind, and only during play.
    enum class Lair { kOwnTile, kSkullBlock, kSnowballBlock };

    /// Rising lasts as long as the emerge animation, and at least `shortestRise` frames.
    Ambush(Enemy& owner, Threshold threshold, Lair home, int shortestRise = 0);
    Ambush(const Ambush&) = delete;
    Ambush& operator=(const Ambush&) = delete;

    /// Hidden or still rising.
    bool isUnderground() const;
    /// The frame of an enemy that is underground. One that finds no way out dies unseen.
    void update();

private:
    bool isTimeToRise() const;
    bool findWayOut();
    Block* findNearestLairBlock() const;
    void emergingAnimation();

    Enemy& enemy;
    const int enemies_to_emerge_counter;
    const Lair lair;
    int riseFramesLeft;
};
