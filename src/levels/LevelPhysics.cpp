/*
 * Stops entities at walls, telling the direction of travel from their velocity. Except for the
 * hero, each overload picks a box to probe and a test for walls, and the shared `collide` finds
 * the tile ahead, sets the entity back against it and calls `wallCollision`. The hero is only
 * notified and not set back here. The argument's static type chooses the overload, so an enemy
 * passed as `Entity&` gets the general rules.
 */
#include "levels/LevelPhysics.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/bullets/Bullet.h"
#include "entities/enemies/Enemy.h"
#include "levels/LevelData.h"

namespace {

constexpr int kTile = Utils::TILE_WIDTH;

enum class Axis { kHorizontal, kVertical };

struct Tile {
    int column;
    int row;
};

double velocityAlong(const Entity& entity, Axis axis) {
    return axis == Axis::kHorizontal ? entity.xVel : entity.yVel;
}

platform::Rect cellOf(const Entity& entity) {
    return {entity.xPos, entity.yPos, static_cast<double>(entity.WIDTH), static_cast<double>(entity.HEIGHT)};
}

/// The tile under the middle of the edge with which a box leads.
Tile leadingTile(const platform::Rect& box, Axis axis, double velocity) {
    const double edge = velocity > 0 ? 1 : 0;
    const double x = box.x + box.width * (axis == Axis::kHorizontal ? edge : 0.5);
    const double y = box.y + box.height * (axis == Axis::kVertical ? edge : 0.5);
    return {Entity::tileOf(x), Entity::tileOf(y)};
}

/// Moves the entity back until `box`, which is relative to its position, only touches the wall.
void placeFlush(Entity& entity, const platform::Rect& box, Axis axis, Tile wall) {
    // Moving left into column 2 puts the box's left edge at 3 tiles; moving right into column 5
    // puts its right edge at 5 tiles. The sign of the velocity picks the side, so this has to run
    // before `wallCollision` can change it.
    if (axis == Axis::kHorizontal) {
        entity.xPos = entity.xVel < 0 ? (wall.column + 1) * kTile - box.x : wall.column * kTile - box.right();
    } else {
        entity.yPos = entity.yVel < 0 ? (wall.row + 1) * kTile - box.y : wall.row * kTile - box.bottom();
    }
}

/// The vertical axis goes first; what its wall does to the entity counts for the horizontal one.
template <typename ProbeBox, typename IsWall>
void collide(Entity& entity, const platform::Rect& ownBox, ProbeBox probeBox, IsWall isWall) {
    for (const Axis axis : {Axis::kVertical, Axis::kHorizontal}) {
        const double velocity = velocityAlong(entity, axis);
        if (velocity == 0) continue;
        // The box is asked for anew on each axis, so a cell probe sees the correction just made on
        // the other one.
        const Tile tile = leadingTile(probeBox(), axis, velocity);
        if (!isWall(tile)) continue;
        placeFlush(entity, ownBox, axis, tile);
        entity.wallCollision();
    }
}

template <typename IsWall>
void collideCell(Entity& entity, IsWall isWall) {
    const auto cell = [&entity] { return cellOf(entity); };
    collide(entity, {0, 0, kTile, kTile}, cell, isWall);
}

}  // namespace

void LevelPhysics::collisionDetectionMap(Entity& entity) const {
    collideCell(entity, [this](Tile tile) { return isSolid(tile.column, tile.row); });
}

void LevelPhysics::collisionDetectionMap(Enemy& enemy) const {
    collideCell(enemy, [this, &enemy](Tile tile) { return isWallFor(enemy, tile.column, tile.row); });
}

void LevelPhysics::collisionDetectionMap(Hero& hero) const {
    // Only the faster axis is probed, and a tie goes to the horizontal: velocities (3, -4) test
    // the tile above. If the chosen velocity is zero, the hero stands still.
    const Axis axis = std::abs(hero.yVel) > std::abs(hero.xVel) ? Axis::kVertical : Axis::kHorizontal;
    const double velocity = velocityAlong(hero, axis);
    if (velocity == 0) return;
    const Tile tile = leadingTile(cellOf(hero), axis, velocity);
    if (isSolid(tile.column, tile.row)) hero.wallCollision();
}

void LevelPhysics::collisionDetectionMap(Bullet& bullet) const {
    // Captured once, so the horizontal probe still uses the box from before a vertical correction.
    const auto boxOnArrival = [box = bullet.getAABBPhysics()] { return box; };
    collide(bullet, bullet.aabbPhysics, boxOnArrival, [this](Tile tile) { return isSolid(tile.column, tile.row); });
}

// Narrower than `LevelData::isCollision`: only `TILE_SOLID` itself counts, and tiles off the grid
// are not solid.
bool LevelPhysics::isSolid(int column, int row) const {
    return levelData_.getTileValueAt(column, row) == LevelData::TILE_SOLID;
}

bool LevelPhysics::isWallFor(const Enemy& enemy, int column, int row) const {
    const int special = levelData_.getSpecialTileValueAt(column, row);
    // Beyond the grid nothing blocks an enemy, not even board coordinates.
    if (special == LevelData::OUTSIDE) return false;
    if (isSolid(column, row) || LevelData::isOnBoard(column, row)) return true;
    if (std::ranges::count(enemy.getWallCollisonTiles(), special) > 0) return true;
    if (special == LevelData::SPECIAL_SPIKES) return true;
    if (special == LevelData::SPECIAL_WATER && !enemy.IS_ALLOWED_TO_ENTER_WATER) return true;
    // For an enemy confined to the inner area, a free tile beyond it is a wall too.
    return !enemy.IS_ALLOWED_TO_EXIT_INNER_AREA && levelData_.getTileValueAt(column, row) == LevelData::TILE_FREE &&
           !levelData_.isTileInsideInnerArea(column, row);
}
