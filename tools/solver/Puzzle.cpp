/*
 * Keeps a layout's piece table and its tile sets in step: place() and lift() change both together,
 * and addPiece() builds the start position through place().
 */
#include "solver/Puzzle.h"

#include <algorithm>
#include <utility>

namespace solver {

void Puzzle::addPiece(Tile tile, const PieceKind& kind) {
    const auto index = std::ranges::find(kinds, kind) - kinds.begin();
    if (index == std::ssize(kinds)) kinds.push_back(kind);
    // Equal kinds share one entry, stored one higher because 0 means no block.
    place(start.layout, tile, static_cast<std::uint8_t>(index + 1));
}

void Puzzle::place(Layout& layout, Tile tile, std::uint8_t piece) const {
    const TileSet spot(tile);
    layout.pieces[boardIndexOf(tile)] = piece;
    layout.occupied |= spot;
    // Looks up the entry written just above, so the piece must not be 0.
    const PieceKind::Role role = kindAt(layout, tile).role;
    if (role == PieceKind::Role::kFood) layout.foods |= spot;
    if (role == PieceKind::Role::kStar) layout.stars |= spot;
}

std::uint8_t Puzzle::lift(Layout& layout, Tile tile) {
    const TileSet spot(tile);
    layout.occupied -= spot;
    layout.foods -= spot;
    layout.stars -= spot;
    return std::exchange(layout.pieces[boardIndexOf(tile)], 0);
}

}  // namespace solver
