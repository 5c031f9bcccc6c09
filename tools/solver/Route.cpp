/*
 * Replays a solution's shoves through `Rules` and spells them out as letters, one leg for each
 * shove. The constructor carries one position through all of them, so each leg starts where the
 * rest after the previous push left things. `findWalk` joins that start to the shove by a
 * cheapest-path search. `vary` later replaces only the walk of a leg, so the pushes stay as they
 * are.
 */
#include "solver/Route.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "solver/Rules.h"

namespace solver {

namespace {

constexpr char kRest = '.';
constexpr int kRestsToSettle = 4;  // Outlasts a breaking block, vanishing stars and an opening door.
constexpr unsigned kMostRests = 24;

constexpr int kBoardCost = 3;
constexpr int kRingCost = 9;  // The enemies are out there.
constexpr int kTurnCost = 1;
constexpr unsigned kMostDetourCost = 40;

}  // namespace

Route::Route(const Puzzle& puzzle, const Solution& solution) : puzzle_(&puzzle) {
    const Rules rules(puzzle);
    Position position = puzzle.start;
    bool mustSettle = rules.rest(position);
    for (const Shove& shove : solution.shoves) {
        Leg& leg = legs_.emplace_back(Leg{position, shove, std::string(mustSettle ? kRestsToSettle : 0, kRest), ""});
        leg.walk = findWalk(leg, nullptr);

        position = shove.from;
        bool unlocks = false;
        for (int tile = 0; tile < shove.tiles; ++tile) {
            const bool wasOpen = rules.isDoorOpen(position);
            rules.advance(position, shove.direction.step, tile > 0);
            unlocks = unlocks || (!wasOpen && rules.isDoorOpen(position));
        }
        // `rest` has to stay on the left: it also moves `position` on to the start of the next
        // leg, and `||` would skip it after a push that unlocks the door.
        mustSettle = rules.rest(position) || (unlocks && puzzle.door);
    }
}

std::string Route::moves() const {
    std::string text;
    for (const Leg& leg : legs_)
        text += leg.pause + leg.walk + std::string(leg.shove.tiles, leg.shove.direction.letter);
    return text;
}

// Counts pushed tiles only, not walks or rests. With shoves of 2 and 3 tiles, 1 step gives leg 0
// and 2 steps give leg 1; larger counts stay on the last leg.
int Route::legAfter(int steps) const {
    int leg = 0;
    while (leg + 1 < legCount() && (steps -= legs_[leg].shove.tiles) >= 0) ++leg;
    return leg;
}

void Route::vary(int leg, std::mt19937& dice) {
    std::string walk = findWalk(legs_[leg], dice() % 2 == 0 ? &dice : nullptr);
    do {
        const std::size_t place = dice() % (walk.size() + 1);
        const unsigned longest = 1 + dice() % kMostRests;
        // Drawing the limit first and then the length favours short rests; a length of 0 can come
        // up too.
        walk.insert(place, dice() % (longest + 1), kRest);
    } while (dice() % 3 == 0);
    legs_[leg].walk = walk;
}

std::string Route::findWalk(const Leg& leg, std::mt19937* dice) const {
    struct Trail {
        Position position;
        std::string moves;
    };

    const Rules rules(*puzzle_);
    std::map<Tile, int> costs;
    for (const Tile tile : puzzle_->floor) {
        const bool shunned = dice != nullptr && (*dice)() % 3 == 0;
        costs[tile] = (tile.isOnBoard() ? kBoardCost : kRingCost) + (shunned ? (*dice)() % kMostDetourCost : 0);
    }

    std::set<std::tuple<Tile, bool, char>> seen;
    for (std::multimap<int, Trail> open{{0, {leg.start, ""}}}; !open.empty();) {
        const auto [cost, trail] = *open.begin();
        open.erase(open.begin());
        const Position& here = trail.position;
        // The layout is compared too, because a walk that opens the door clears `doorLightsStars`,
        // and the shove may start from that state.
        if (here.hero == leg.shove.from.hero && here.layout == leg.shove.from.layout) return trail.moves;

        const char facing = trail.moves.empty() ? kRest : trail.moves.back();
        // The facing is part of the key because the next step's price depends on it: a plain board
        // tile costs 3 straight on and 4 after a turn.
        if (!seen.emplace(here.hero, here.layout.doorLightsStars, facing).second) continue;
        for (const Direction& direction : kDirections) {
            Trail next{here, trail.moves + direction.letter};
            if (!rules.walk(next.position, direction.step)) continue;
            if (puzzle_->door && !rules.isDoorOpen(here) && rules.isDoorOpen(next.position)) {
                next.moves.append(kRestsToSettle, kRest);
            }
            open.emplace(cost + costs[here.hero + direction.step] + (direction.letter == facing ? 0 : kTurnCost), next);
        }
    }
    throw std::logic_error("the solution has a push that the hero cannot walk to");
}

}  // namespace solver
