#pragma once

class Bullet;
class Enemy;
class Entity;
class Hero;
class LevelData;

/// Grid collision: tests an entity that has just moved against the tiles, and calls its `wallCollision` for each axis
/// on which it met a wall. The overload decides what counts as a wall, so pass the entity as its own family.
class LevelPhysics {
public:
    explicit LevelPhysics(const LevelData& levelData) : levelData_(levelData) {}

    /// Solid tiles set the entity back to the free cell.
    void collisionDetectionMap(Entity& entity) const;
    /// The board, spikes, water and the kind's own special values are walls too.
    void collisionDetectionMap(Enemy& enemy) const;
    /// Only the faster axis is probed, and the hero is not moved: its body does that.
    void collisionDetectionMap(Hero& hero) const;
    /// The bullet's physics box is placed flush with the solid tile.
    void collisionDetectionMap(Bullet& bullet) const;

private:
    bool isSolid(int column, int row) const;
    bool isWallFor(const Enemy& enemy, int column, int row) const;

    const LevelData& levelData_;
};
