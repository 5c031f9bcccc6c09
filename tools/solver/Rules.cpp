/*
 * Plays single steps on a `Position` and works out where the hero can walk. `walk` and `advance`
 * change the position only when the step succeeds; `advance` shifts a whole chain of blocks by one
 * tile, and `rest` then settles stars, spikes and teleports. The constructor prepares the safe
 * floor and the outskirts once, and `reach` floods over them. The puzzle is held by reference, so
 * it must outlive the rules.
 */
#include "solver/Rules.h"

#include <algorithm>

namespace solver {

namespace {

using Role = PieceKind::Role;

bool movesAlong(const PieceKind& kind, Tile step) {
    return kind.axis != (step.column != 0 ? PushAxis::Vertical : PushAxis::Horizontal);
}

}  // namespace

Rules::Rules(const Puzzle& puzzle) : puzzle_(puzzle) {
    for (const Tile tile : puzzle.floor) safeFloor_ |= TileSet(tile);
    safeFloor_ -= puzzle.spikes | puzzle.door;
    findOutskirts();
}

void Rules::findOutskirts() {
    for (const Tile first : puzzle_.floor) {
        const auto holdsIt = [&](const Outskirt& outskirt) { return outskirt.tiles.contains(first); };
        if (TileSet::isInArena(first) || std::ranges::any_of(outskirts_, holdsIt)) continue;

        Outskirt& outskirt = outskirts_.emplace_back();
        for (std::vector<Tile> open{first}; !open.empty();) {
            const Tile tile = open.back();
            open.pop_back();
            // Noted before the checks below, so that the arena tiles at which the flood stops
            // still count as entrances. `reach` later drops those that are not free.
            outskirt.entrances |= TileSet(tile);
            if (TileSet::isInArena(tile) || !puzzle_.floor.contains(tile)) continue;
            if (!outskirt.tiles.insert(tile).second) continue;
            for (const Direction& direction : kDirections) open.push_back(tile + direction.step);
        }
    }
}

bool Rules::walk(Position& position, Tile step) const {
    const Tile next = position.hero + step;
    if (!puzzle_.floor.contains(next) || (position.layout.occupied | puzzle_.spikes).contains(next)) return false;
    if (puzzle_.door.contains(next) && !isDoorOpen(position)) return false;

    position.hero = next;
    if (isDoorOpen(position)) position.layout.doorLightsStars = false;
    teleport(position);
    return true;
}

bool Rules::advance(Position& position, Tile step, bool underWay) const {
    Layout& layout = position.layout;
    const Tile lead = position.hero + step;
    // The hero ends the step on the lead block's tile, so a block that lies on spikes cannot be
    // pushed.
    if (!layout.occupied.contains(lead) || puzzle_.spikes.contains(lead)) return false;
    if (puzzle_.kindAt(layout, lead).role == Role::kSpiked) return false;

    const bool doorOpen = isDoorOpen(position);
    const TileSet chain = gatherChain(position, step, doorOpen ? puzzle_.lanes : puzzle_.lanes - puzzle_.door);
    if (!chain) return false;

    // A door that the last step has unlocked is still opening when the chain gets there.
    if (underWay && (chain.shifted(step) & (puzzle_.door - layout.occupied))) {
        // Winds the push back by one tile. With the hero on column 3 and a lone block on column 4,
        // a push to the right had its weights on columns 2 and 3 before the last step.
        const TileSet weightsBefore =
            (layout.occupied - chain) | (chain | TileSet(position.hero)).shifted(Tile{} - step);
        if (!arePlatesPressed(weightsBefore) && !(weightsBefore & puzzle_.door)) return false;
    }

    // A copy, since lifting clears the tiles. All blocks are lifted before any is put down;
    // otherwise lifting one could take away a neighbour just placed on its tile.
    const auto pieces = layout.pieces;
    for (const Tile tile : chain) Puzzle::lift(layout, tile);
    for (const Tile tile : chain) puzzle_.place(layout, tile + step, pieces[boardIndexOf(tile)]);
    position.hero = lead;
    // `doorOpen` dates from before the step. A door that this very step opens is left to the next
    // step or to `rest`, where stars joined beside it can still vanish.
    if (doorOpen) layout.doorLightsStars = false;
    return true;
}

/// The blocks that would move, or none when one of them cannot. They join in the game's order, which decides whether
/// a pair with unequal halves is weighed by its light or its heavy one.
TileSet Rules::gatherChain(const Position& position, Tile step, TileSet lanes) const {
    const Layout& layout = position.layout;
    std::array<Tile, kBoardTiles> members;
    int count = 0;
    TileSet chain;
    const auto takeIn = [&](Tile block) {
        for (const Tile half : {block, block + puzzle_.kindAt(layout, block).otherHalf}) {
            if (!(layout.occupied - chain).contains(half)) continue;
            chain |= TileSet(half);
            members[count++] = half;
        }
    };

    const Tile lead = position.hero + step;
    // Each block ahead is weighed against the lead alone, and weights do not add up: a lead of 2
    // can push a row of 1s and 2s, but a single 3 stops the whole chain.
    const int strength = puzzle_.kindAt(layout, lead).weight;
    takeIn(lead);
    for (int i = 0; i < count; ++i) {
        const Tile block = members[i];
        const Tile ahead = block + step;
        if (!movesAlong(puzzle_.kindAt(layout, block), step) || !lanes.contains(ahead)) return {};
        if (!(layout.occupied - chain).contains(ahead)) continue;
        if (puzzle_.kindAt(layout, ahead).weight > strength) return {};
        takeIn(ahead);
    }
    return chain;
}

bool Rules::rest(Position& position) const {
    Layout& layout = position.layout;
    TileSet gone = areStarsJoined(layout) ? layout.stars : TileSet();
    for (const Tile tile : layout.occupied& puzzle_.spikes) {
        const Role role = puzzle_.kindAt(layout, tile).role;
        if (role == Role::kFood || role == Role::kBreakable) gone |= TileSet(tile);
    }
    // The stars are quicker than a door that has only just been unlocked.
    if (layout.doorLightsStars && (gone & layout.stars || isDoorOpen(position))) layout.doorLightsStars = false;
    for (const Tile tile : gone) Puzzle::lift(layout, tile);
    // `teleport` comes first because `||` would skip it once something is gone. It has to follow
    // the lifting, since a block on either end stops the teleports.
    return teleport(position) || gone;
}

bool Rules::teleport(Position& position) const {
    const TileSet ends = workingTeleports(position.layout);
    if (!ends.contains(position.hero)) return false;
    position.hero = *(ends - TileSet(position.hero)).begin();
    return true;
}

bool Rules::areStarsJoined(const Layout& layout) const {
    if (!layout.stars) return false;
    const TileSet marks = layout.stars | puzzle_.deadDoors | (layout.doorLightsStars ? puzzle_.door : TileSet());
    if (layout.stars - marks.neighbours()) return false;

    int contacts = 0;
    for (const Direction& direction : kDirections) contacts += (layout.stars & marks.shifted(direction.step)).size();
    // Two stars side by side count twice, so n stars need n - 1 links, or 2 * (n - 1) contacts.
    // Without doors, three in a row have 1 + 2 + 1 = 4, which is enough, while two separate pairs
    // also have 4 but need 6. A lone star needs none here, but the check above wants a mark beside
    // it.
    return contacts >= 2 * (layout.stars.size() - 1);
}

bool Rules::isWon(const Layout& layout) const {
    return (layout.foods & puzzle_.blankets).size() >= puzzle_.foodCount;
}

bool Rules::isDoorOpen(const Position& position) const {
    const TileSet weights = position.layout.occupied | TileSet(position.hero);
    return arePlatesPressed(weights) || (weights & puzzle_.door);
}

bool Rules::arePlatesPressed(TileSet weights) const {
    // Without the first test, a puzzle that has no plates would count as having them all pressed.
    return puzzle_.plates && !(puzzle_.plates - weights);
}

/// The one plate that the blocks leave for the hero to press, if there is just one.
TileSet Rules::lastPlate(const Layout& layout) const {
    const TileSet raised = puzzle_.plates - layout.occupied;
    return raised.size() == 1 ? raised : TileSet();
}

TileSet Rules::fatefulPlate(const Layout& layout) const {
    return layout.doorLightsStars ? lastPlate(layout) : TileSet();
}

TileSet Rules::workingTeleports(const Layout& layout) const {
    return puzzle_.teleports & layout.occupied ? TileSet() : puzzle_.teleports;
}

TileSet Rules::reach(const Position& position) const {
    const Layout& layout = position.layout;
    const TileSet doorway = puzzle_.door - layout.occupied;
    // The doorway is free only if blocks alone hold the plates down. The fateful plate is left out
    // because stepping on it changes the layout, which makes a different position.
    const TileSet free = (safeFloor_ | (arePlatesPressed(layout.occupied) ? doorway : TileSet())) - layout.occupied -
                         fatefulPlate(layout);
    const TileSet plate = doorway ? lastPlate(layout) : TileSet();
    const TileSet teleports = workingTeleports(layout);

    TileSet reached(position.hero);
    TileSet entered;
    for (const Outskirt& outskirt : outskirts_) {
        // `reached` is empty when the hero stands outside the arena; the flood then starts from
        // the entrances of that outskirt.
        if (!reached && outskirt.tiles.contains(position.hero)) entered = outskirt.entrances;
    }
    while (true) {
        entered |= reached.neighbours();
        for (const Outskirt& outskirt : outskirts_) {
            if (reached & outskirt.entrances) entered |= outskirt.entrances;
        }
        // From a plate right beside the door, the hero is in the doorway before it can close.
        TileSet stands = (entered & free) | ((reached & plate).neighbours() & doorway);
        // Walking onto one end puts the hero on the other, so the far end takes its place. Both
        // stay when both can be walked onto.
        if (const TileSet used = stands & teleports; used && used != teleports) stands = (stands | teleports) - used;
        if (!(stands - reached)) return reached;
        reached |= stands;
    }
}

}  // namespace solver
