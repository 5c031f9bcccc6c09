#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/physics/Body.h"

/// The level's tile grid, its extents and the walls of its room.
/// Reads outside the grid give `OUTSIDE`; writes outside it are ignored.
class LevelData {
public:
    /// The board, in which blocks are pushed and which no enemy enters: tile indices, both ends included.
    static constexpr int TOP_LIMIT = 5;
    static constexpr int SX_LIMIT = 4;
    static constexpr int DX_LIMIT = 10;
    static constexpr int BOTTOM_LIMIT = 13;

    static constexpr int OUTSIDE = -1;

    /// Tile values.
    static constexpr int TILE_FREE = 0;
    static constexpr int TILE_SOLID = 1;

    /// Special values.
    static constexpr int SPECIAL_NONE = 0;
    static constexpr int SPECIAL_STAR = 1;  ///< A star block or the lock door.
    static constexpr int SPECIAL_CHEST = 2;
    static constexpr int SPECIAL_BOSS_MARK = 3;
    static constexpr int SPECIAL_BOSS_RESERVED = 4;  ///< No block appears here.
    static constexpr int SPECIAL_SPIKES = 5;
    static constexpr int SPECIAL_WATER = 6;
    static constexpr int SPECIAL_ICE = 8;

    /// Whether a tile value stands for an obstacle of any sort.
    static constexpr bool isCollision(int value) { return value >= TILE_SOLID && value <= kLastObstacleValue; }
    static constexpr bool isOnBoard(int column, int row) {
        return column >= SX_LIMIT && column <= DX_LIMIT && row >= TOP_LIMIT && row <= BOTTOM_LIMIT;
    }

    /// Builds the grid and the room, once the map reader has set the start and end corners.
    void init();

    int getTileValueAt(int column, int row) const {
        return isInGrid(column, row) ? tiles_[indexOf(column, row)].value : OUTSIDE;
    }
    int getSpecialTileValueAt(int column, int row) const {
        return isInGrid(column, row) ? tiles_[indexOf(column, row)].special : OUTSIDE;
    }
    void setTileValueAt(int column, int row, int value);
    void setSpecialTileValueAt(int column, int row, int value);

    /// Stamp the tiles nearest to an area given in pixels.
    void setTileValueToArea(const platform::Rect& area, int value);
    void setSpecialTileValueToArea(const platform::Rect& area, int value);

    bool isTileInsideInnerArea(int column, int row) const;
    /// Whether any tile under an area given in pixels is not free.
    bool isAreaContainingCollisionTiles(const platform::Rect& area) const;
    int getLevelCenterX() const;
    int getLevelCenterY() const;
    /// Logs the tile values, or the special values, one row to a line.
    void traceTiles(bool special = false) const;

    int START_X = 0;
    int START_Y = 0;
    int END_X = 0;
    int END_Y = 0;
    int LEVEL_WIDTH = 0;
    int LEVEL_HEIGHT = 0;
    int T_WIDTH = 0;   ///< Columns.
    int T_HEIGHT = 0;  ///< Rows.
    platform::Rect INNER_AREA{};
    platform::Rect OUTER_AREA{};
    bool IS_BIG_LEVEL = false;
    bool IS_HOR_BIG = false;
    double LEFT_MARGIN = -1;
    double TOP_MARGIN = -1;
    double RIGHT_MARGIN = -1;
    double BOTTOM_MARGIN = -1;

private:
    static constexpr int kLastObstacleValue = 11;

    struct Tile {
        int value = TILE_FREE;
        int special = SPECIAL_NONE;
    };

    bool isInGrid(int column, int row) const { return column >= 0 && row >= 0 && column < T_WIDTH && row < T_HEIGHT; }
    std::size_t indexOf(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(T_WIDTH) + static_cast<std::size_t>(column);
    }
    void stamp(const platform::Rect& area, int Tile::*layer, int value);
    void buildRoom();

    std::vector<Tile> tiles_;
    std::vector<platform::Body> roomWalls_;
};
