#include "solver/Search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <queue>
#include <stdexcept>
#include <string>

#include "solver/Rules.h"
#include "solver/StepEstimate.h"

namespace solver {

namespace {

constexpr int kNone = -1;
constexpr std::size_t kFirstTableSize = 1024;

constexpr int kEffortOfLettingGo = 4;
constexpr int kEffortOfTheRing = 6;

/// Compared in this order: of two ways with equal steps, the one that is less work to play is kept.
struct Cost {
    int steps = 0;
    int effort = 0;

    // clang-tidy 14 takes the 0 that the result is compared with for a pointer.
    auto operator<=>(const Cost&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// A rough measure of the walk from the end of one push to the start of the next.
int effortOfWalk(Tile from, Tile to) {
    if (from == to) return 0;
    const Tile way = to - from;
    return kEffortOfLettingGo + std::abs(way.column) + std::abs(way.row) + (to.isOnBoard() ? 0 : kEffortOfTheRing);
}

/// The push that leads to a node.
struct Origin {
    int parent = kNone;
    Tile hero{};
    std::uint8_t direction = 0;
    std::uint8_t tiles = 0;  ///< 0 where the hero has only walked onto a plate.
};

/// Walking is free, so all the places that the hero can walk to are one position.
struct Node {
    Layout layout;
    TileSet reach;
    Tile hero;  ///< Where the cheapest way here leaves it.
    Origin origin;
    Cost cost;
};

std::size_t hashOf(const Node& node) {
    std::array<std::uint64_t, 10> words{node.reach.low(), node.reach.high()};
    std::memcpy(&words[2], node.layout.pieces.data(), kBoardTiles);
    std::uint64_t hash = 0;
    for (const std::uint64_t word : words) {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 32;
    }
    return hash;
}

/// A* over resting positions. The estimate is never too high, so the first win taken from the queue is a shortest.
class Search {
public:
    Search(const Puzzle& puzzle, std::size_t mostPositions, Aim aim)
        : puzzle_(puzzle), rules_(puzzle), estimate_(puzzle), mostPositions_(mostPositions), aim_(aim) {}

    std::optional<Solution> run() {
        Position start = puzzle_.start;
        rules_.rest(start);
        add(start, {}, {});
        while (!queue_.empty()) {
            const Entry entry = queue_.top();
            queue_.pop();
            if (entry.cost != nodes_[entry.node].cost) continue;  // A cheaper way there has been found since.
            if (rules_.isWon(nodes_[entry.node].layout)) return solutionTo(entry.node);
            expand(entry.node);
        }
        return std::nullopt;
    }

private:
    struct Entry {
        int leastTotal;  ///< The steps made plus the estimate.
        Cost cost;
        int node;

        auto operator<=>(const Entry&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    void expand(int index) {
        const Node& node = nodes_[index];
        for (std::size_t way = 0; way < kDirections.size(); ++way) {
            const auto direction = static_cast<std::uint8_t>(way);
            const Tile back = Tile{} - kDirections[direction].step;
            for (const Tile hero : node.reach& node.layout.occupied.shifted(back)) push({index, hero, direction});
        }
    }

    /// Goes on past a tile only where resting there would change something: else the rest is as good as passing.
    void push(Origin origin) {
        const Node& parent = nodes_[origin.parent];
        const int effort = parent.cost.effort + effortOfWalk(parent.hero, origin.hero);
        Position moving{parent.layout, origin.hero};
        while (rules_.advance(moving, kDirections[origin.direction].step, origin.tiles > 0)) {
            ++origin.tiles;
            Position rested = moving;
            const bool restMatters = !rules_.isWon(moving.layout) && rules_.rest(rested);
            add(rested, origin, {parent.cost.steps + origin.tiles, effort});
            if (!restMatters) return;
        }
    }

    void add(const Position& position, const Origin& origin, Cost cost) {
        const std::optional<int> stepsLeft = estimate_.stepsLeft(position.layout);
        if (!stepsLeft) return;

        const Node node{position.layout, rules_.reach(position), position.hero, origin, cost};
        int& slot = slotOf(node);
        if (slot == kNone) {
            slot = static_cast<int>(nodes_.size());
            nodes_.push_back(node);
        } else if (cost < nodes_[slot].cost) {
            nodes_[slot] = node;
        } else {
            return;
        }
        const int index = slot;
        // Greedy when any win will do: the position that looks nearest a win comes first.
        queue_.push({(aim_ == Aim::kAnyWin ? 0 : cost.steps) + *stepsLeft, cost, index});
        makeRoom();
        walkOntoFatefulPlate(position, index);
    }

    /// The one walk that changes the layout.
    void walkOntoFatefulPlate(Position position, int index) {
        const TileSet plate = rules_.fatefulPlate(position.layout);
        position.layout.doorLightsStars = false;
        if (plate && (rules_.reach(position) & plate)) {
            position.hero = *plate.begin();
            add(position, {index}, nodes_[index].cost);
        }
    }

    int& slotOf(const Node& node) {
        for (std::size_t i = hashOf(node);; ++i) {
            int& slot = table_[i & (table_.size() - 1)];
            if (slot == kNone || (nodes_[slot].reach == node.reach && nodes_[slot].layout == node.layout)) return slot;
        }
    }

    void makeRoom() {
        if (nodes_.size() > mostPositions_) {
            throw std::runtime_error("no answer within " + std::to_string(mostPositions_) + " positions");
        }
        if (nodes_.size() * 2 < table_.size()) return;
        table_.assign(table_.size() * 4, kNone);
        for (int index = 0; index < std::ssize(nodes_); ++index) slotOf(nodes_[index]) = index;
    }

    Solution solutionTo(int win) const {
        Solution solution{.steps = nodes_[win].cost.steps, .positionsSeen = nodes_.size()};
        for (Origin origin = nodes_[win].origin; origin.parent != kNone; origin = nodes_[origin.parent].origin) {
            if (origin.tiles == 0) continue;
            solution.shoves.push_back(
                {{nodes_[origin.parent].layout, origin.hero}, kDirections[origin.direction], origin.tiles});
        }
        std::ranges::reverse(solution.shoves);
        return solution;
    }

    const Puzzle& puzzle_;
    const Rules rules_;
    const StepEstimate estimate_;
    const std::size_t mostPositions_;
    const Aim aim_;
    std::deque<Node> nodes_;  ///< A deque, so that a node stays put while its children are added.
    std::vector<int> table_ = std::vector<int>(kFirstTableSize, kNone);  ///< Open addressing into `nodes_`.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
};

}  // namespace

std::optional<Solution> solve(const Puzzle& puzzle, std::size_t mostPositions, Aim aim) {
    return Search(puzzle, mostPositions, aim).run();
}

}  // namespace solver
