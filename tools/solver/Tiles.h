#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

#include "levels/LevelData.h"

namespace solver {

/// A tile of the level's grid, or the distance between two.
struct Tile {
    int column;
    int row;

    constexpr Tile operator+(Tile other) const { return {column + other.column, row + other.row}; }
    constexpr Tile operator-(Tile other) const { return {column - other.column, row - other.row}; }
    constexpr bool isOnBoard() const { return LevelData::isOnBoard(column, row); }
    // clang-tidy 14 takes the 0 that the result is compared with for a pointer.
    auto operator<=>(const Tile&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// A way to walk or push, with its letter in a list of moves.
struct Direction {
    Tile step;
    char letter;
};

inline constexpr std::array<Direction, 4> kDirections{{{{-1, 0}, 'l'}, {{0, -1}, 'u'}, {{1, 0}, 'r'}, {{0, 1}, 'd'}}};

inline constexpr int kBoardColumns = LevelData::DX_LIMIT - LevelData::SX_LIMIT + 1;
inline constexpr int kBoardRows = LevelData::BOTTOM_LIMIT - LevelData::TOP_LIMIT + 1;
inline constexpr int kBoardTiles = kBoardColumns * kBoardRows;

/// Numbers the tiles of the board from 0.
constexpr int boardIndexOf(Tile tile) {
    return (tile.row - LevelData::TOP_LIMIT) * kBoardColumns + tile.column - LevelData::SX_LIMIT;
}

/// A set of tiles of the arena, one bit each. The arena is the board and the tiles that touch it: every place from
/// which a push can start.
class TileSet {
    __extension__ using Bits = unsigned __int128;

public:
    class Iterator {
    public:
        explicit Iterator(Bits rest) : rest_(rest) {}
        Tile operator*() const {
            const auto low = static_cast<std::uint64_t>(rest_);
            const int bit =
                low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(rest_ >> 64));
            return kCorner + Tile{bit % kStride, bit / kStride};
        }
        void operator++() { rest_ &= rest_ - 1; }
        bool operator==(const Iterator&) const = default;

    private:
        Bits rest_;
    };

    TileSet() = default;
    /// Empty for a tile outside the arena.
    explicit TileSet(Tile tile) : bits_(isInArena(tile) ? Bits{1} << offsetOf(tile - kCorner) : 0) {}

    static constexpr bool isInArena(Tile tile) {
        const Tile inside = tile - kCorner;
        return inside.column >= 0 && inside.column < kBoardColumns + 2 && inside.row >= 0 &&
               inside.row < kBoardRows + 2;
    }

    explicit operator bool() const { return bits_ != 0; }
    bool contains(Tile tile) const { return static_cast<bool>(*this & TileSet(tile)); }
    int size() const { return std::popcount(low()) + std::popcount(high()); }
    std::uint64_t low() const { return static_cast<std::uint64_t>(bits_); }
    std::uint64_t high() const { return static_cast<std::uint64_t>(bits_ >> 64); }

    TileSet operator&(TileSet other) const { return TileSet(bits_ & other.bits_); }
    TileSet operator|(TileSet other) const { return TileSet(bits_ | other.bits_); }
    TileSet operator-(TileSet other) const { return TileSet(bits_ & ~other.bits_); }
    TileSet& operator|=(TileSet other) { return *this = *this | other; }
    TileSet& operator-=(TileSet other) { return *this = *this - other; }
    bool operator==(const TileSet&) const = default;

    /// Every tile moved by one step. Tiles may leave the arena: intersect the result with a set that lies inside.
    TileSet shifted(Tile step) const {
        const int offset = offsetOf(step);
        return TileSet(offset > 0 ? bits_ << offset : bits_ >> -offset);
    }
    /// The tiles beside these, with the same caution.
    TileSet neighbours() const { return TileSet(bits_ << 1 | bits_ >> 1 | bits_ << kStride | bits_ >> kStride); }

    Iterator begin() const { return Iterator(bits_); }
    Iterator end() const { return Iterator(0); }

private:
    static constexpr Tile kCorner{LevelData::SX_LIMIT - 1, LevelData::TOP_LIMIT - 1};
    static constexpr int kStride = kBoardColumns + 3;  // A spare column keeps one row from spilling into the next.

    explicit TileSet(Bits bits) : bits_(bits) {}
    static constexpr int offsetOf(Tile distance) { return distance.row * kStride + distance.column; }

    Bits bits_ = 0;
};

}  // namespace solver
