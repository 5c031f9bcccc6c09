#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver/PuzzleReader.h"
#include "solver/Route.h"

namespace solver {

/// The seed a new game takes when given none. A level's stored solution is the one that wins under it.
constexpr std::uint64_t kDefaultSeed = 1;

/// How a list of moves went in the real game.
struct Rehearsal {
    bool won = false;  ///< And never hurt on the way.
    int steps = 0;
    std::string failure;    ///< Why not, and where the hero was.
    std::string outOfView;  ///< Where the hero first waited for a move not wholly in the picture; empty if nowhere.
    int underHud = 0;       ///< The places where the hero stops at which the step counter or a button hides part of it.
    std::string firstUnderHud;  ///< Where the first of them was.
    double mostHudCover = 0;    ///< The largest share of the hero's picture hidden at any of them.
    int creatureUnderHud = 0;   ///< The stops at which a creature is half hidden or more under the same.
};

/// Plays the moves by finger in a new game, with a fresh save; with `nextOpen`, a save in which the level after this
/// one is open, as on a replay, so that a lesson is skipped.
Rehearsal rehearse(const LevelMap& level, std::string_view moves, std::uint64_t seed = kDefaultSeed,
                   bool nextOpen = false);

/// Whether the level plays otherwise once the level after it is open: it has a lesson.
bool playsOtherwiseOnAReplay(const LevelMap& level);

/// Varies the route where it fails, until it gets past the enemies and wins in `steps` under the default seed. The
/// same input gives the same moves. Throws `std::runtime_error` when it gives up.
std::string findWinningMoves(const LevelMap& level, Route route, int steps);

/// How widely moves are tried: in new games under the seeds 1 to `seeds`, `workers` games at a time.
struct Trials {
    int seeds = 12;
    int workers = 4;
};

/// How one list of moves fares against the creatures' luck.
struct Luck {
    /// One for each seed, from the default one up; for a level with a lesson, the same again with the next level open.
    std::vector<Rehearsal> games;

    /// Games won in exactly `steps`.
    int wins(int steps) const;
    bool winsDefault(int steps) const { return !games.empty() && won(games.front(), steps); }
    static bool won(const Rehearsal& game, int steps) { return game.won && game.steps == steps; }
};

Luck tryLuck(const LevelMap& level, const std::string& moves, const Trials& trials);

/// The games in which `tryLuck` plays a level, a lesson's both with the next level locked and open.
int gamesPerTry(const LevelMap& level, const Trials& trials);

/// A rest that a lesson cannot do without or cannot take twice, under the default seed, with the next level locked
/// or open: "without the rest after move 12, with the next level open, the hero is hurt ...". Empty when there is
/// none, and for a level without a lesson, whose timing may be strict.
std::string unforgivingRest(const LevelMap& level, const std::string& moves, int steps, int workers);

struct SturdyMoves {
    std::string moves;
    Luck luck;
};

/// Moves that win in `steps` under the default seed and under as many of the others as it can find: it varies the
/// rests and detours of the route wherever some seed still loses, and keeps what wins more. The same input gives the
/// same moves, whatever the number of workers. Throws `std::runtime_error` when not even the default seed is won.
SturdyMoves findSturdyMoves(const LevelMap& level, Route route, int steps, const Trials& trials);

}  // namespace solver
