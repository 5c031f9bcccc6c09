#pragma once

#include <functional>
#include <vector>

#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/WalkerEnemy.h"
#include "support/Board.h"

class Bullet;

inline constexpr int DOWN = Entity::DOWN;
inline constexpr int LEFT = Entity::LEFT;
inline constexpr int UP = Entity::UP;
inline constexpr int RIGHT = Entity::RIGHT;

struct Tile {
    int column;
    int row;
};

/// Out of every enemy's sight and reach.
inline constexpr Tile kMidBoard{7, 9};

platform::Marker wallAt(int column, int row);

/// A level of markers alone, run up to the end of its intro: the next frame is the enemies' first.
class Arena : public Board {
public:
    explicit Arena(std::vector<platform::Marker> markers, Tile heroTile = kMidBoard);

    EnemiesManager& roster() { return *level().enemiesManager; }
    bool isGone(int index = 0) { return roster().enemies.at(index) == nullptr; }
    platform::Point position(int index = 0) { return {enemy(index).xPos, enemy(index).yPos}; }
    std::vector<Bullet*> bullets();

    /// Each runs frames, at least one, and answers how many; -1 if it never comes to that.
    int framesUntil(const std::function<bool()>& condition);
    int framesTo(State state, int index = 0);
    int framesToMove(int index = 0);
    int framesToHurtHero();
    /// Runs until the enemy leaves its state, and answers the frames on which a bullet appeared.
    std::vector<int> shotFrames();

    void moveHeroTo(Tile tile, int facing = DOWN);
    /// Lets the hero be touched without ending the attempt.
    void protectHero();
    /// A hero bullet on top of the enemy, and the frame in which it hits.
    void shoot(int index = 0);
};

/// The position of an entity that stands exactly on a tile.
inline platform::Point cornerOf(int column, int row) {
    return {column * 24.0, row * 24.0};
}

namespace platform {
void PrintTo(const Point& point, std::ostream* out);
}
