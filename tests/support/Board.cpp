/*
 * Turns a picture drawn in characters into a map of markers, enters it as a level and reads the
 * running level back as the same kind of picture. mapOf goes from characters to markers through
 * two tables, one for what stands on a tile and one for its floor. row goes the other way: it asks
 * the level for blocks and the hero but takes the floor from the stored picture. The level is
 * looked up on each call, since a restart replaces its objects.
 */
#include "support/Board.h"

#include <algorithm>
#include <array>

#include "Utils.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "levels/blocks/BlockTable.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/scripts/BlockMarkers.h"
#include "playtest/LevelCommands.h"
#include "playtest/Moves.h"

namespace {

constexpr double kTile = Utils::TILE_WIDTH;

struct Symbol {
    char character;
    std::string_view className;
};

// The order matters to characterOf, which takes the first entry whose block type fits: a food
// block is 'F' there, and row makes it 'f' over a blanket.
constexpr auto kStanding = std::to_array<Symbol>({
    {'@', "HeroScript"},
    {'+', "HeroScript"},
    {'#', "RockBlockScript1"},
    {'c', "TestBlockScript5"},
    {'1', "ArcadeBlockScript1"},
    {'2', "ArcadeBlockScript3"},
    {'3', "ArcadeBlockScript4"},
    {'-', "LockedBlockScript1"},
    {'|', "LockedBlockScript2"},
    {'F', "FoodBlockScript1"},
    {'f', "FoodBlockScript1"},
    {'*', "StarBlockScript1"},
    {'x', "SpikeBlockScript1"},
    {'v', "VasePurpleBlockScript1"},
    {'H', "ArcadeHorBlockScript1"},
    {'V', "ArcadeVerBlockScript1"},
    {'D', "LockBlockScript1"},
});

constexpr auto kFloors = std::to_array<Symbol>({
    {'o', "LevelCompleteCollisionScript1"},
    {'k', "KeyCollisionScript1"},
    {'T', "TeleportBlockScript1"},
    {'^', "SpikesCollisionScripts"},
    {'~', "WaterCollisionArea"},
    {'_', "IceCollisionArea"},
});

// Empty for a character that is not in the table, which mapOf skips and floorUnder takes for plain
// floor.
std::string_view classOf(char character, std::span<const Symbol> symbols) {
    const auto symbol = std::ranges::find(symbols, character, &Symbol::character);
    return symbol == symbols.end() ? std::string_view{} : symbol->className;
}

// Two characters stand for a pair: '+' and 'f' have 'o' beneath them. Floor characters give
// themselves and the rest give '.', as '#' does.
char floorUnder(char character) {
    if (character == '+' || character == 'f') return 'o';
    return classOf(character, kFloors).empty() ? '.' : character;
}

/// A lower-case letter shows the second half of a two-tile block, and '?' a block that has no character.
char characterOf(const Block& block) {
    for (const Symbol& symbol : kStanding) {
        const std::optional<int> id = getBlockId(symbol.className);
        if (id && blockTypeOf(*id) == block.type) return symbol.character;
    }
    if (block.is(BlockKind::ArcadeHorBlock)) return 'h';
    return block.is(BlockKind::ArcadeVerBlock) ? 'u' : '?';
}

void addFrame(std::vector<platform::Marker>& markers, BoardSetup::Room room) {
    const int columns = room == BoardSetup::Room::kWide ? 21 : 15;
    const int rows = room == BoardSetup::Room::kTall ? 27 : 19;
    markers.push_back(markerAt("LevelStartScript", 0, 0));
    markers.push_back(markerAt("LevelEndScript", columns - 1, rows - 1));
    // Put ahead of all other markers. In the normal room of 15 by 19 tiles the outer area covers
    // columns 1 to 13 and rows 2 to 16.
    markers.insert(markers.begin(),
                   {areaAt("CameraInnerArea", 4, 5, 7, 9), areaAt("CameraOuterArea", 1, 2, columns - 2, rows - 4)});
}

}  // namespace

platform::Marker markerAt(std::string className, int column, int row, std::string name) {
    return {std::move(className), std::move(name), column * kTile, row * kTile, kTile, kTile};
}

platform::Marker characterAt(std::string className, int column, int row, int facing, std::string name) {
    platform::Marker marker = markerAt(std::move(className), column, row, std::move(name));
    marker.x += kTile / 2;
    marker.y += kTile / 2;
    // DOWN is no turn, and each step above it adds a quarter turn; RIGHT is set apart as -90.
    marker.rotation = facing == Entity::RIGHT ? -90 : (facing - Entity::DOWN) * 90;
    return marker;
}

platform::Marker areaAt(std::string className, int column, int row, int columns, int rows) {
    return {std::move(className), {}, column * kTile, row * kTile, columns * kTile, rows * kTile};
}

platform::MapFile Board::mapOf(const std::vector<std::string_view>& rows, const BoardSetup& setup) {
    platform::MapFile map{.source = "board"};
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // The floor comes before what stands on it, so '+' yields the blanket's marker and
            // then the hero's, both on one tile.
            for (const std::string_view className :
                 {classOf(floorUnder(rows[y][x]), kFloors), classOf(rows[y][x], kStanding)}) {
                if (className.empty()) continue;
                map.markers.push_back(markerAt(std::string(className), setup.column + x, setup.row + y));
            }
        }
    }
    map.markers.insert(map.markers.end(), setup.markers.begin(), setup.markers.end());
    const auto isFood = [](const platform::Marker& marker) { return marker.className.starts_with("FoodBlock"); };
    // Looks at the setup's markers too, so this must follow their insertion.
    if (std::ranges::none_of(map.markers, isFood)) map.markers.push_back(markerAt("FoodBlockScript1", 0, 0));
    addFrame(map.markers, setup.room);
    return map;
}

Board::Board(const std::vector<std::string_view>& rows, const BoardSetup& setup)
    : Session(setup.options), picture_(rows.begin(), rows.end()), firstColumn_(setup.column), firstRow_(setup.row) {
    if (setup.prepare) setup.prepare();
    enterLevel(*this, setup.world, setup.number, mapOf(rows, setup));
    if (setup.skipIntro) waitUntil([this] { return !level().BLOCK_INPUT; });
}

bool Board::play(std::string_view moves) {
    try {
        playMoves(*this, moves);
        return true;
    } catch (const BlockedMove&) {
        return false;
    }
}

void Board::hold(int direction) {
    const Entity::Step step = Entity::stepOf(direction);
    const double drag = 7 * Utils::GFX_SCALE;
    const platform::Point centre{Utils::SCREEN_WIDTH / 2.0, Utils::SCREEN_HEIGHT / 2.0};
    // Ends a press still held from an earlier call, so that this drag is measured from a new press
    // at the centre.
    up();
    down(centre.x, centre.y);
    move(centre.x + step.x * drag, centre.y + step.y * drag);
}

std::string Board::row(int index) {
    std::string text = picture_.at(index);
    for (int x = 0; x < std::ssize(text); ++x) {
        const int column = firstColumn_ + x;
        const int gridRow = firstRow_ + index;
        // Read before text[x] is overwritten below, as the floor is known only from the character
        // drawn. A tile drawn '@' shows '.' once the hero has left it, and one drawn '+' shows
        // 'o'.
        const char floor = floorUnder(text[x]);
        const Block* block = blockAt(column, gridRow);
        text[x] = block != nullptr ? characterOf(*block) : floor;
        if (text[x] == 'F' && floor == 'o') text[x] = 'f';
        // Checked last, so the hero hides a block on the same tile.
        if (hero().getTileMidX() == column && hero().getTileMidY() == gridRow) text[x] = floor == 'o' ? '+' : '@';
    }
    return text;
}

std::vector<std::string> Board::rows() {
    std::vector<std::string> all;
    for (int index = 0; index < std::ssize(picture_); ++index) all.push_back(row(index));
    return all;
}

Level& Board::level() {
    Level* running = currentLevel(*this);
    if (running == nullptr) throw std::logic_error("no level is running");
    return *running;
}

Block* Board::blockAt(int column, int row) {
    return level().blocksManager->getBlockAtMidPosition(column * kTile, row * kTile);
}

Enemy& Board::enemy(int index) {
    // An index past the end throws from at(); a null entry is caught below.
    Enemy* found = level().enemiesManager->enemies.at(index).get();
    if (found == nullptr) throw std::logic_error("that enemy is gone");
    return *found;
}

int Board::timesHeard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(sounds(), sound, &Sound::name));
}
