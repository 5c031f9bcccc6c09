/*
 * Turns the level's corners into a tile grid and a walled room, then reads and changes tiles by
 * column and row. `init` goes from the corners to the pixel size, the room shape, the grid size
 * and at last the wall bodies, so its order matters. Tiles lie row after row in one vector, each
 * with an ordinary and a special value that are set independently. The walls are created in
 * `Utils::m_world`, so the physics world has to exist before `init`.
 */
#include "levels/LevelData.h"

#include <algorithm>
#include <array>
#include <span>

#include "Utils.h"
#include "entities/Entity.h"
#include "game_utils/Numbers.h"
#include "platform/runtime/Log.h"

namespace {

constexpr int kMaxNormalWidth = 400;
constexpr int kMaxNormalHeight = 600;
constexpr double kWallThickness = 24;

constexpr platform::BodyDefinition across(double x, double y, double length) {
    return {.shape = platform::BodyShape::box(length, kWallThickness), .position = {x, y}};
}

constexpr platform::BodyDefinition upright(double x, double y, double length) {
    return {.shape = platform::BodyShape::box(kWallThickness, length), .position = {x, y}};
}

/// Round posts flank each opening, so that the hero slips through instead of catching on a corner.
constexpr platform::BodyDefinition post(double x, double y) {
    return {.shape = platform::BodyShape::circle(kWallThickness / 2), .position = {x, y}};
}

// clang-format off
// Each room lists its top, bottom, left and right wall, piece by piece, by the centre of the piece.
constexpr std::array kNormalRoom{
    across(110, 60, 180),   across(270, 60, 132),   post(156, 60),  post(204, 60),
    across(110, 396, 180),  across(270, 396, 132),  post(156, 396), post(204, 396),
    upright(36, 144, 224),  upright(36, 330, 156),  post(36, 204),  post(36, 252),
    upright(324, 150, 256), upright(324, 330, 156), post(324, 204), post(324, 252),
};

// Two openings in the top and bottom walls, one in each side wall. The top piece centred on 90
// ends at 90 + 66 = 156, where a post caps it; the next post stands at 204, and with a radius of
// 12 each they leave 24 of the 48 pixels clear.
constexpr std::array kWideRoom{
    across(90, 60, 132),    across(252, 60, 96),    across(414, 60, 132),
    post(156, 60),          post(204, 60),          post(300, 60),  post(348, 60),
    across(90, 396, 132),   across(252, 396, 96),   across(414, 396, 132),
    post(156, 396),         post(204, 396),         post(300, 396), post(348, 396),
    upright(36, 138, 132),  upright(36, 318, 132),  post(36, 204),  post(36, 252),
    upright(468, 138, 132), upright(468, 318, 132), post(468, 202), post(468, 252),
};

constexpr std::array kTallRoom{
    across(90, 60, 132),    across(270, 60, 132),   post(156, 60),  post(204, 60),
    across(90, 588, 132),   across(270, 588, 132),  post(156, 588), post(204, 588),
    upright(36, 138, 132),  upright(36, 324, 144),  upright(36, 510, 132),
    post(36, 204),          post(36, 252),          post(36, 396),  post(36, 444),
    upright(324, 138, 132), upright(324, 324, 144), upright(324, 510, 132),
    post(324, 204),         post(324, 252),         post(324, 396), post(324, 444),
};
// clang-format on

int nearestTileCount(double pixels) {
    return roundHalfUp(pixels / Utils::TILE_WIDTH);
}

}  // namespace

void LevelData::init() {
    LEVEL_WIDTH = END_X - START_X;
    LEVEL_HEIGHT = END_Y - START_Y;
    // Height wins when both limits are passed: 500 by 700 counts as tall, so `IS_HOR_BIG` stays
    // false and the tall room is built.
    const bool tall = LEVEL_HEIGHT > kMaxNormalHeight;
    IS_HOR_BIG = !tall && LEVEL_WIDTH > kMaxNormalWidth;
    IS_BIG_LEVEL = tall || IS_HOR_BIG;

    TOP_MARGIN = START_Y;
    LEFT_MARGIN = START_X;
    BOTTOM_MARGIN = END_Y;
    RIGHT_MARGIN = END_X;

    T_WIDTH = nearestTileCount(LEVEL_WIDTH);
    T_HEIGHT = nearestTileCount(LEVEL_HEIGHT);
    // The index of the row past the last is the cell count: 7 columns and 9 rows give 9 * 7 + 0 =
    // 63. `T_WIDTH` must be set by now, as `indexOf` multiplies by it.
    tiles_.assign(indexOf(0, T_HEIGHT), {});
    buildRoom();
}

void LevelData::buildRoom() {
    std::span<const platform::BodyDefinition> pieces = kNormalRoom;
    if (IS_BIG_LEVEL) pieces = IS_HOR_BIG ? kWideRoom : kTallRoom;
    roomWalls_.clear();
    for (const platform::BodyDefinition& piece : pieces) roomWalls_.emplace_back(*Utils::m_world, piece);
}

void LevelData::setTileValueAt(int column, int row, int value) {
    if (isInGrid(column, row)) tiles_[indexOf(column, row)].value = value;
}

void LevelData::setSpecialTileValueAt(int column, int row, int value) {
    if (isInGrid(column, row)) tiles_[indexOf(column, row)].special = value;
}

void LevelData::setTileValueToArea(const platform::Rect& area, int value) {
    stamp(area, &Tile::value, value);
}

void LevelData::setSpecialTileValueToArea(const platform::Rect& area, int value) {
    stamp(area, &Tile::special, value);
}

// Position and size are rounded separately: an area that starts at 1.6 tiles and is 2.3 tiles wide
// covers columns 2 and 3.
void LevelData::stamp(const platform::Rect& area, int Tile::*layer, int value) {
    const int firstColumn = Entity::tileOf(area.x + Utils::HALF_TILE_WIDTH);
    const int firstRow = Entity::tileOf(area.y + Utils::HALF_TILE_HEIGHT);
    // The end is counted from the unclipped start, so an area hanging over the left side is cut,
    // not shifted: start -1 with 3 columns ends at 2 and fills columns 0 and 1.
    const int endColumn = std::min(firstColumn + nearestTileCount(area.width), T_WIDTH);
    const int endRow = std::min(firstRow + nearestTileCount(area.height), T_HEIGHT);
    for (int row = std::max(firstRow, 0); row < endRow; ++row) {
        for (int column = std::max(firstColumn, 0); column < endColumn; ++column) {
            tiles_[indexOf(column, row)].*layer = value;
        }
    }
}

// Only the tile's top left corner is tested, not its whole surface.
bool LevelData::isTileInsideInnerArea(int column, int row) const {
    return INNER_AREA.contains({1.0 * column * Utils::TILE_WIDTH, 1.0 * row * Utils::TILE_HEIGHT});
}

// An area reaching past the grid counts as blocked, because `OUTSIDE` is not `TILE_FREE` either.
// One that ends exactly on a tile border leaves the next tile out, as the comparison is strict.
bool LevelData::isAreaContainingCollisionTiles(const platform::Rect& area) const {
    for (int row = Entity::tileOf(area.y); row * Utils::TILE_HEIGHT < area.bottom(); ++row) {
        for (int column = Entity::tileOf(area.x); column * Utils::TILE_WIDTH < area.right(); ++column) {
            if (getTileValueAt(column, row) != TILE_FREE) return true;
        }
    }
    return false;
}

int LevelData::getLevelCenterX() const {
    return roundHalfUp(INNER_AREA.x + INNER_AREA.width / 2);
}

int LevelData::getLevelCenterY() const {
    return roundHalfUp(INNER_AREA.y + INNER_AREA.height / 2);
}

void LevelData::traceTiles(bool special) const {
    for (int row = 0; row < T_HEIGHT; ++row) {
        std::string line;
        for (int column = 0; column < T_WIDTH; ++column) {
            line += std::to_string(special ? getSpecialTileValueAt(column, row) : getTileValueAt(column, row));
        }
        platform::debugLog(line);
    }
}
