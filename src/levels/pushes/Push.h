#pragma once

#include <optional>
#include <vector>

#include "platform/Handle.h"

class Block;
class Entity;
class Level;

/// A chain of blocks moving in front of a pusher. The pusher decides when it starts, moves and ends; the push keeps
/// the blocks in step, takes in those it meets, tells the pusher when the way is barred, and counts the steps.
class Push {
public:
    /// Why the chain can go no further, as passed to the pusher's `endPush`. A later one outranks an earlier one.
    enum EndCode { kBlocked = 0, kTooHeavy = 1 };

    Push(Level& owner, Entity& pusher, Block& leadBlock);

    void update();
    /// Brings every block to rest.
    void endPush();
    /// Makes the blocks hop, to show which ones will move.
    void highlightPush();
    /// False while the chain holds a block that does not move along this axis.
    bool isPushable() const;
    /// Still going on, and made by `pusher`.
    bool isDrivenBy(const Entity& pusher) const { return !dead && &entity == &pusher; }

    bool dead = false;

private:
    void takeIn(Block& block);
    void dropLostBlocks();
    void advance();
    std::optional<EndCode> lookAhead(const Block& block);
    void countStep();

    Level& level;
    Entity& entity;
    platform::Handle<Block> lead;
    std::vector<platform::Handle<Block>> blocks;  ///< In the order they joined.
    const int STRENGTH;                           ///< The weight of the lead block: nothing heavier gives way.
    int x_t;                                      ///< The lead block's tile at the last step counted.
    int y_t;
};
