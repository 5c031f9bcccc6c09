#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/blocks/Block.h"
#include "platform/runtime/MapFile.h"
#include "playtest/Session.h"

class Enemy;

/// A marker of any class on a tile of the level's grid. The board is columns 4 to 10 and rows 5 to 13; the room
/// around it is two tiles wider on each side.
platform::Marker markerAt(std::string className, int column, int row, std::string name = {});
/// An enemy's or a villager's marker, which stands on the centre of its tile and has a facing.
platform::Marker characterAt(std::string className, int column, int row, int facing = Entity::DOWN,
                             std::string name = {});
/// An area marker that covers whole tiles.
platform::Marker areaAt(std::string className, int column, int row, int columns, int rows);

/// Everything about a test level that its picture does not say.
struct BoardSetup {
    enum class Room { kNormal, kWide, kTall };

    std::vector<platform::Marker> markers{};  ///< Come after those of the picture.
    int column = 4;                           ///< The tile of the picture's top-left character.
    int row = 5;
    Room room = Room::kNormal;
    int world = 1;
    int number = 4;                   ///< The first level without a lesson.
    bool skipIntro = true;            ///< Runs frames until input is allowed; else the level is not yet updated.
    std::function<void()> prepare{};  ///< Runs just before the level is entered, to change `Utils::Slot`.
    platform::Options options{};
};

/// A level drawn in characters, running in the real game and played with the finger.
///
///     @ hero       # rock         c crate       1 2 3 blocks of that weight     - | one-axis blocks
///     F food       o blanket      * star        x spiked block     v vase       H V two-tile blocks (left, lower half)
///     D door       k key plate    T teleport    ^ floor spikes     ~ water      _ ice
///     + hero on a blanket         f food on a blanket              . nothing (h and u show the other halves)
///
/// A map without food is refused, so such a board gets one more block: food, far outside the room.
class Board : public Session {
public:
    Board(std::initializer_list<std::string_view> rows) : Board(std::vector(rows), {}) {}
    Board(const std::vector<std::string_view>& rows, const BoardSetup& setup);

    /// The map that a picture and a setup stand for.
    static platform::MapFile mapOf(const std::vector<std::string_view>& rows, const BoardSetup& setup = {});

    /// Plays `l u r d` and `.` like the playtest tool. False when a move was blocked; the rest is then not played.
    /// After a win or a hit it runs on until the level's won or game-over flag is up.
    bool play(std::string_view moves);
    /// Puts the finger down and drags it at full power, without running a frame. `up` lets go.
    void hold(int direction);

    /// One row of the picture as it is now: the hero and the blocks, over what the floor was drawn with.
    std::string row(int index = 0);
    std::vector<std::string> rows();

    /// The running attempt: after a restart these are new objects.
    Level& level();
    Hero& hero() { return *level().hero; }
    /// The block whose centre is on a tile of the level's grid, or null.
    Block* blockAt(int column, int row);
    /// In the map's order. Throws if that enemy is gone.
    Enemy& enemy(int index = 0);
    int steps() { return level().LEVEL_STEPS; }
    bool won() { return level().LEVEL_WON_FLAG; }
    bool lost() { return level().GAME_OVER_FLAG; }
    /// How often an effect has started, since the level was entered or `takeSounds` was last called.
    int timesHeard(std::string_view sound) const;

private:
    std::vector<std::string> picture_;
    int firstColumn_;
    int firstRow_;
};
