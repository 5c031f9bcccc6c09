#include "solver/Survey.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <regex>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "solver/Rules.h"
#include "solver/Search.h"
#include "solver/StepEstimate.h"

namespace solver {

namespace {

constexpr int kFar = std::numeric_limits<int>::max();
constexpr int kNone = -1;

using LostPositions = std::unordered_set<std::string>;

/// Every position that pushes reach from the start, with the fewest steps to each and the number of shortest orders
/// of pushes that lead there. Positions that the estimate knows to be lost are kept, but not gone on from, except
/// near the start: the lost positions that only they lead to are counted there too.
class Explorer {
public:
    struct Node {
        Layout layout;
        TileSet reach;
        Tile hero;
        int steps = kFar;
        double orders = 0;
        bool won = false;
        bool hopeless = false;
        int stepsLeft = 0;  ///< At the least, by the estimate.
        bool alive = false;
        std::size_t firstChild = 0;  ///< Into `children_`, once the node has been gone on from.
        std::size_t endOfChildren = 0;
    };

    /// Gives up after `mostPositions`, and goes no further than `mostSteps` from the start; with `onlyToWins`, not
    /// even where the estimate says that no win is left within them.
    Explorer(const Puzzle& puzzle, std::size_t mostPositions, int mostSteps = kFar, bool onlyToWins = false)
        : rules_(puzzle),
          estimate_(puzzle),
          mostPositions_(mostPositions),
          mostSteps_(mostSteps),
          onlyToWins_(onlyToWins) {}

    /// Positions known to be lost are not gone on from; with `stopAtWin`, the run ends at the first win it meets.
    void takeLost(const LostPositions* lost, bool stopAtWin) {
        lost_ = lost;
        stopAtWin_ = stopAtWin;
    }

    static std::string keyOf(const Layout& layout, TileSet reach) {
        std::string key(reinterpret_cast<const char*>(layout.pieces.data()), kBoardTiles);
        for (const std::uint64_t word : {reach.low(), reach.high()})
            key.append(reinterpret_cast<const char*>(&word), 8);
        return key += layout.doorLightsStars ? '1' : '0';
    }

    bool sawAWin() const { return sawAWin_; }

    /// False when it gave up before it had seen every position within `mostSteps`.
    bool run(Position start) {
        rules_.rest(start);
        const int first = find(start);
        nodes_[first].steps = 0;
        nodes_[first].orders = 1;
        buckets_.push_back({first});
        for (int steps = 0; steps < std::ssize(buckets_); ++steps) {
            for (std::size_t i = 0; i < buckets_[steps].size(); ++i) {
                const int index = buckets_[steps][i];
                if (nodes_[index].steps != steps || expanded_[index]) continue;
                expanded_[index] = true;
                if (nodes_[index].won && stopAtWin_) return sawAWin_ = true;
                sawAWin_ = sawAWin_ || nodes_[index].won;
                if (nodes_[index].won || (nodes_[index].hopeless && steps >= kNearSteps)) continue;
                if (steps >= mostSteps_) continue;
                if (onlyToWins_ && steps + nodes_[index].stepsLeft > mostSteps_) continue;
                expand(index);
                if (nodes_.size() > mostPositions_) return false;
            }
        }
        return true;
    }

    /// After a complete run: which positions can still be won, back from the wins along the pushes.
    void findTheLiving() {
        std::vector<std::size_t> firstParent(nodes_.size() + 1, 0);
        for (const int child : children_) ++firstParent[child + 1];
        for (std::size_t i = 1; i < firstParent.size(); ++i) firstParent[i] += firstParent[i - 1];
        std::vector<int> parents(children_.size());
        std::vector<std::size_t> filled(firstParent.begin(), firstParent.end() - 1);
        for (int index = 0; index < std::ssize(nodes_); ++index) {
            for (std::size_t i = nodes_[index].firstChild; i < nodes_[index].endOfChildren; ++i) {
                parents[filled[children_[i]]++] = index;
            }
        }
        std::vector<int> open;
        for (int index = 0; index < std::ssize(nodes_); ++index) {
            if (nodes_[index].won) open.push_back(index);
            nodes_[index].alive = nodes_[index].won;
        }
        while (!open.empty()) {
            const int child = open.back();
            open.pop_back();
            for (std::size_t i = firstParent[child]; i < firstParent[child + 1]; ++i) {
                if (std::exchange(nodes_[parents[i]].alive, true)) continue;
                open.push_back(parents[i]);
            }
        }
    }

    const std::deque<Node>& nodes() const { return nodes_; }

    /// The fewest steps of a win, and the orders of pushes that make it in those.
    std::pair<int, double> shortestWins() const {
        int steps = kFar;
        double orders = 0;
        for (const Node& node : nodes_) {
            if (!node.won || node.steps > steps) continue;
            if (node.steps < steps) orders = 0;
            steps = node.steps;
            orders += node.orders;
        }
        return {steps, orders};
    }

private:
    void expand(int index) {
        nodes_[index].firstChild = children_.size();
        const Layout layout = nodes_[index].layout;
        const TileSet reach = nodes_[index].reach;
        for (const Direction& direction : kDirections) {
            for (const Tile hero : reach& layout.occupied.shifted(Tile{} - direction.step)) {
                push(index, {layout, hero}, direction.step);
            }
        }
        // The one walk that changes the layout.
        const TileSet plate = rules_.fatefulPlate(layout);
        if (plate && (reach & plate)) {
            Position onPlate{layout, *plate.begin()};
            onPlate.layout.doorLightsStars = false;
            link(index, find(onPlate), nodes_[index].steps);
        }
        nodes_[index].endOfChildren = children_.size();
    }

    /// Goes on past a tile only where resting there would change something, as the search does.
    void push(int parent, Position moving, Tile step) {
        for (int tiles = 1; rules_.advance(moving, step, tiles > 1); ++tiles) {
            Position rested = moving;
            const bool restMatters = !rules_.isWon(moving.layout) && rules_.rest(rested);
            link(parent, find(rested), nodes_[parent].steps + tiles);
            if (!restMatters) return;
        }
    }

    /// Two pushes that lead to the same position are one order.
    void link(int parent, int child, int steps) {
        const auto first = children_.begin() + static_cast<std::ptrdiff_t>(nodes_[parent].firstChild);
        const bool again = std::find(first, children_.end(), child) != children_.end();
        if (!again) children_.push_back(child);
        Node& node = nodes_[child];
        if (steps < node.steps) {
            node.steps = steps;
            node.orders = nodes_[parent].orders;
            if (std::ssize(buckets_) <= steps) buckets_.resize(steps + 1);
            buckets_[steps].push_back(child);
        } else if (steps == node.steps && !again) {
            node.orders += nodes_[parent].orders;
        }
    }

    int find(const Position& position) {
        const TileSet reach = rules_.reach(position);
        const std::uint64_t hash = hashOf(position.layout, reach);
        Slot& slot = slotOf(position.layout, reach, hash);
        if (slot.node != kNone) return slot.node;
        slot = {hash, static_cast<int>(nodes_.size())};
        Node& node = nodes_.emplace_back(Node{position.layout, reach, position.hero});
        node.won = rules_.isWon(position.layout);
        const std::optional<int> stepsLeft = estimate_.stepsLeft(position.layout);
        node.hopeless = !node.won && (!stepsLeft || (lost_ && lost_->contains(keyOf(position.layout, reach))));
        node.stepsLeft = stepsLeft.value_or(0);
        expanded_.push_back(false);
        const int index = slot.node;
        if (nodes_.size() * 2 > table_.size()) {
            std::vector<Slot> old(table_.size() * 4);
            std::swap(old, table_);
            for (const Slot& moved : old) {
                if (moved.node == kNone) continue;
                const Node& other = nodes_[moved.node];
                slotOf(other.layout, other.reach, moved.hash) = moved;
            }
        }
        return index;
    }

    struct Slot {
        std::uint64_t hash = 0;
        int node = kNone;
    };

    static std::uint64_t hashOf(const Layout& layout, TileSet reach) {
        std::array<std::uint64_t, 10> words{reach.low(), reach.high()};
        std::memcpy(&words[2], layout.pieces.data(), kBoardTiles);
        std::uint64_t hash = layout.doorLightsStars ? 1 : 0;
        for (const std::uint64_t word : words) {
            hash = (hash ^ word) * 0x9e3779b97f4a7c15;
            hash ^= hash >> 32;
        }
        return hash;
    }

    /// Open addressing into `nodes_`: the hash saves a look at most nodes that only share a slot.
    Slot& slotOf(const Layout& layout, TileSet reach, std::uint64_t hash) {
        for (std::size_t i = hash;; ++i) {
            Slot& slot = table_[i & (table_.size() - 1)];
            if (slot.node == kNone) return slot;
            if (slot.hash == hash && nodes_[slot.node].reach == reach && nodes_[slot.node].layout == layout)
                return slot;
        }
    }

    const Rules rules_;
    const StepEstimate estimate_;
    const std::size_t mostPositions_;
    const int mostSteps_;
    const bool onlyToWins_;
    const LostPositions* lost_ = nullptr;
    bool stopAtWin_ = false;
    bool sawAWin_ = false;
    std::deque<Node> nodes_;
    std::vector<bool> expanded_;
    std::vector<int> children_;
    std::vector<std::vector<int>> buckets_;
    std::vector<Slot> table_ = std::vector<Slot>(1024);
};

/// Whether anything wins from a position; nothing when the searches gave up. A quick search finds most wins; where it
/// finds none, every position that pushes reach is looked at, and when none wins they are all lost.
std::optional<bool> canBeWon(const Puzzle& puzzle, const Position& from, LostPositions& lost) {
    Puzzle moved = puzzle;
    moved.start = from;
    try {
        if (solve(moved, kMostPositionsAfterAPush, Aim::kAnyWin)) return true;
        return false;
    } catch (const std::runtime_error&) {
    }
    Explorer every(puzzle, kMostExploredPositions);
    every.takeLost(&lost, true);
    if (!every.run(from)) return std::nullopt;
    if (every.sawAWin()) return true;
    for (const Explorer::Node& node : every.nodes()) lost.insert(Explorer::keyOf(node.layout, node.reach));
    return false;
}

void measureNearStart(const Puzzle& puzzle, Survey& result) {
    Explorer whole(puzzle, kMostExploredPositions);
    const bool complete = whole.run(puzzle.start);
    if (complete) {
        whole.findTheLiving();
        result.shortestOrders = whole.shortestWins().second;
    }
    Explorer near(puzzle, kMostSurveyedPositions, kNearSteps);
    LostPositions lost;
    const Explorer& source = complete ? whole : near;
    if (!complete) near.run(puzzle.start);
    std::vector<const Explorer::Node*> nearStart;
    for (const Explorer::Node& node : source.nodes()) {
        if (node.steps > 0 && node.steps <= kNearSteps) nearStart.push_back(&node);
    }
    // Where each position needs a search of its own, an even sample of them stands for all.
    const std::size_t stride = complete ? 1 : (nearStart.size() + kMostSampledPositions - 1) / kMostSampledPositions;
    result.nearSampled = stride > 1;
    for (std::size_t i = 0; i < nearStart.size(); i += stride) {
        const Explorer::Node& node = *nearStart[i];
        const std::optional<bool> winnable = complete || node.won ? std::optional(node.alive || node.won)
                                                                  : canBeWon(puzzle, {node.layout, node.hero}, lost);
        if (!winnable) ++result.nearUnknown;
        const bool dead = winnable == false;
        ++result.nearPositions;
        result.nearDead += dead ? 1 : 0;
        result.firstPushCanLose = result.firstPushCanLose || (dead && node.steps == 1);
    }
    if (!complete && result.steps) {
        Explorer shortest(puzzle, kMostSurveyedPositions, *result.steps, true);
        if (shortest.run(puzzle.start)) result.shortestOrders = shortest.shortestWins().second;
    }
}

/// Whether a changed puzzle is won as the original is: nothing when the search gave up.
std::optional<bool> playsTheSame(const Puzzle& changed, const std::optional<int>& steps) {
    try {
        const std::optional<Solution> solution = solve(changed, kMostSurveyedPositions);
        return solution.has_value() == steps.has_value() && (!solution || solution->steps == *steps);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// Whether the puzzle takes more steps, or cannot be won, once the blocks on these tiles cannot break: nothing when the
/// search gave up.
std::optional<bool> needsBroken(const Puzzle& puzzle, TileSet tiles, int steps) {
    try {
        const std::optional<Solution> solution = solve(withUnbreakable(puzzle, tiles), kMostSurveyedPositions);
        return !solution || solution->steps > steps;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The tiles of the board that no block can enter, the hero's start aside.
std::set<Tile> obstaclesOf(const Puzzle& puzzle) {
    std::set<Tile> tiles;
    for (int row = LevelData::TOP_LIMIT; row <= LevelData::BOTTOM_LIMIT; ++row) {
        for (int column = LevelData::SX_LIMIT; column <= LevelData::DX_LIMIT; ++column) {
            const Tile tile{column, row};
            if (!puzzle.lanes.contains(tile) || !puzzle.floor.contains(tile)) tiles.insert(tile);
        }
    }
    tiles.erase(puzzle.start.hero);
    return tiles;
}

/// Splits tiles into groups that touch side by side.
std::vector<std::vector<Tile>> groupsOf(std::set<Tile> left) {
    std::vector<std::vector<Tile>> groups;
    while (!left.empty()) {
        std::vector<Tile>& group = groups.emplace_back();
        for (std::vector<Tile> open{*left.begin()}; !open.empty();) {
            const Tile tile = open.back();
            open.pop_back();
            if (left.erase(tile) == 0) continue;
            group.push_back(tile);
            for (const Direction& direction : kDirections) open.push_back(tile + direction.step);
        }
        std::ranges::sort(group);
    }
    return groups;
}

std::vector<std::vector<Tile>> sceneryOf(const Puzzle& puzzle) {
    return groupsOf(obstaclesOf(puzzle));
}

/// The obstacles of the board and of the ring of tiles round it, where the room's walls and the scenery beyond the
/// board start.
std::set<Tile> obstaclesWithTheRing(const Puzzle& puzzle) {
    std::set<Tile> tiles = obstaclesOf(puzzle);
    for (int row = LevelData::TOP_LIMIT - 1; row <= LevelData::BOTTOM_LIMIT + 1; ++row) {
        for (int column = LevelData::SX_LIMIT - 1; column <= LevelData::DX_LIMIT + 1; ++column) {
            const Tile tile{column, row};
            if (!tile.isOnBoard() && !puzzle.floor.contains(tile)) tiles.insert(tile);
        }
    }
    return tiles;
}

/// The group moved so that its first tile is at the origin: groups of one shape have the same.
std::vector<Tile> shapeOf(const std::vector<Tile>& group) {
    std::vector<Tile> shape;
    shape.reserve(group.size());
    for (const Tile tile : group) shape.push_back(tile - group.front());
    return shape;
}

/// The most groups of one shape, by their first tiles, that stand on every crossing of evenly spaced columns and
/// evenly spaced rows, at least two tiles apart, two by two or more: a line of them may be chance. Empty if none.
std::set<Tile> largestGrid(const std::set<Tile>& places) {
    std::set<Tile> best;
    constexpr int kMostGap = std::max(kBoardColumns, kBoardRows);
    for (const Tile corner : places) {
        for (int columnGap = 2; columnGap <= kMostGap; ++columnGap) {
            for (int rowGap = 2; rowGap <= kMostGap; ++rowGap) {
                // Grows the grid while a whole new column or row is there.
                for (int columns = 1; places.contains(corner + Tile{(columns - 1) * columnGap, 0}); ++columns) {
                    for (int rows = 1; places.contains(corner + Tile{0, (rows - 1) * rowGap}); ++rows) {
                        std::set<Tile> grid;
                        for (int column = 0; column < columns; ++column) {
                            for (int row = 0; row < rows; ++row) {
                                grid.insert(corner + Tile{column * columnGap, row * rowGap});
                            }
                        }
                        const bool full = std::ranges::includes(places, grid);
                        if (full && columns > 1 && rows > 1 && grid.size() > best.size()) best = grid;
                    }
                }
            }
        }
    }
    return best;
}

Puzzle withoutScenery(const Puzzle& puzzle, const std::vector<Tile>& group) {
    Puzzle open = puzzle;
    for (const Tile tile : group) {
        open.lanes |= TileSet(tile);
        open.floor.insert(tile);
    }
    return open;
}

}  // namespace

Puzzle withoutBlock(const Puzzle& puzzle, Tile tile) {
    Puzzle without = puzzle;
    Layout& layout = without.start.layout;
    const Tile otherHalf = tile + puzzle.kindAt(layout, tile).otherHalf;
    Puzzle::lift(layout, tile);
    if (otherHalf != tile) Puzzle::lift(layout, otherHalf);
    return without;
}

Puzzle withUnbreakable(const Puzzle& puzzle, TileSet tiles) {
    Puzzle changed = puzzle;
    Layout& layout = changed.start.layout;
    for (const Tile tile : tiles& layout.occupied) {
        PieceKind kind = puzzle.kindAt(layout, tile);
        if (kind.role != PieceKind::Role::kBreakable) continue;
        kind.role = PieceKind::Role::kPlain;
        Puzzle::lift(layout, tile);
        changed.addPiece(tile, kind);
    }
    return changed;
}

LoneObstacles loneObstaclesOf(const Puzzle& puzzle) {
    std::map<std::vector<Tile>, std::vector<std::vector<Tile>>> byShape;
    for (std::vector<Tile>& group : groupsOf(obstaclesWithTheRing(puzzle))) {
        const bool onTheBoard = std::ranges::all_of(group, [](Tile tile) { return tile.isOnBoard(); });
        if (group.size() <= kMostLoneTiles && onTheBoard) byShape[shapeOf(group)].push_back(std::move(group));
    }
    LoneObstacles lone;
    for (auto& [shape, groups] : byShape) {
        std::set<Tile> places;
        for (const std::vector<Tile>& group : groups) places.insert(group.front());
        std::set<Tile> inAGrid;
        for (std::set<Tile> grid; !(grid = largestGrid(places)).empty();) {
            for (const Tile place : grid) places.erase(place);
            inAGrid.insert(grid.begin(), grid.end());
        }
        for (std::vector<Tile>& group : groups) {
            (inAGrid.contains(group.front()) ? lone.inAPattern : lone.strewn).push_back(std::move(group));
        }
    }
    std::ranges::sort(lone.strewn);
    std::ranges::sort(lone.inAPattern);
    return lone;
}

Survey survey(const Puzzle& puzzle, Depth depth) {
    Survey result;
    const std::optional<Solution> solution = solve(puzzle);
    result.steps = solution ? std::optional(solution->steps) : std::nullopt;
    // A search that finds no win looks at every position that it does not know to be lost.
    result.effort = solution ? solution->positionsSeen : 0;
    if (depth != Depth::kBlocks) measureNearStart(puzzle, result);
    if (depth != Depth::kBlocks && puzzle.skulls && result.steps) {
        result.needsASkullBroken = needsBroken(puzzle, puzzle.skulls, *result.steps);
    }

    std::set<Tile> seen;
    const Layout& layout = puzzle.start.layout;
    for (const Tile tile : layout.occupied - layout.foods) {
        if (!seen.insert(tile).second) continue;
        seen.insert(tile + puzzle.kindAt(layout, tile).otherHalf);
        result.blocks.push_back(tile);
        const std::optional<bool> same = playsTheSame(withoutBlock(puzzle, tile), result.steps);
        if (!same) result.unsettled.push_back(tile);
        if (same.value_or(false)) result.idleBlocks.push_back(tile);
    }
    if (depth != Depth::kAll) return result;
    result.scenery = sceneryOf(puzzle);
    for (std::size_t group = 0; group < result.scenery.size(); ++group) {
        const std::optional<bool> same = playsTheSame(withoutScenery(puzzle, result.scenery[group]), result.steps);
        if (!same) result.unsettled.push_back(result.scenery[group].front());
        if (same.value_or(false)) result.idleScenery.push_back(group);
    }
    return result;
}

std::vector<Tile> declaredIdle(const std::string& property) {
    static const std::regex entry(R"(\s*(\d+)\s+(\d+)\s*:\s*(\S.*?)\s*)");
    std::vector<Tile> tiles;
    std::size_t from = 0;
    while (from <= property.size() && property.find_first_not_of(" ;", from) != std::string::npos) {
        const std::size_t end = std::min(property.find(';', from), property.size());
        const std::string text = property.substr(from, end - from);
        std::smatch parts;
        if (!std::regex_match(text, parts, entry)) {
            throw std::runtime_error("an idle block needs its column, its row and a reason: \"" + text + "\"");
        }
        tiles.push_back({std::stoi(parts[1]), std::stoi(parts[2])});
        from = end + 1;
    }
    return tiles;
}

int restsIn(const std::string& moves) {
    return static_cast<int>(std::ranges::count(moves, '.'));
}

}  // namespace solver
