#pragma once

#include <vector>

#include "solver/Puzzle.h"

namespace solver {

/// The game's rules for a hero who moves from tile to tile and is never hurt.
///
/// A push is a series of `advance`, one for each step, and then a `rest`. The two are apart because a block that only
/// passes a tile is not broken by its spikes, joins no stars there, and a pushing hero ignores teleports.
class Rules {
public:
    explicit Rules(const Puzzle& puzzle);

    /// Walks one tile, through a teleport if it leads there. False, with nothing changed, when the way is not free.
    bool walk(Position& position, Tile step) const;
    /// Pushes by one tile. False, with nothing changed, when nothing moves. `underWay` says that the push has already
    /// gone one tile or more in this direction.
    bool advance(Position& position, Tile step, bool underWay) const;
    /// Lets go and waits until all is still. True when that changed anything.
    bool rest(Position& position) const;

    /// Holds in the middle of a push too.
    bool isWon(const Layout& layout) const;
    bool isDoorOpen(const Position& position) const;

    /// Every tile of the arena on which the hero can come to stand by walking, without opening the door for the first
    /// time where that matters to the stars.
    TileSet reach(const Position& position) const;
    /// The plate whose first use would change what the door means to the stars; empty if there is none.
    TileSet fatefulPlate(const Layout& layout) const;

private:
    /// A connected part of the room outside the arena.
    struct Outskirt {
        std::set<Tile> tiles;
        TileSet entrances;
    };

    void findOutskirts();
    TileSet gatherChain(const Position& position, Tile step, TileSet lanes) const;
    bool arePlatesPressed(TileSet weights) const;
    TileSet lastPlate(const Layout& layout) const;
    TileSet workingTeleports(const Layout& layout) const;
    bool areStarsJoined(const Layout& layout) const;
    bool teleport(Position& position) const;

    const Puzzle& puzzle_;
    TileSet safeFloor_;  ///< Inside the arena, and without the doorway.
    std::vector<Outskirt> outskirts_;
};

}  // namespace solver
