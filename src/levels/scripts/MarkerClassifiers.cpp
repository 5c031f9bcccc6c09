/*
 * Turns a map marker into numeric records, led by tables instead of branches. Most classifiers
 * hand the marker to `classify` with their own table and their own rule for coordinates; it looks
 * up the class name and lets `recordOf` fill the record slot by slot. Blocks differ: their id
 * comes from `getBlockId`, and some ids add a second record. The tables are constant and nothing
 * is kept between calls, so a marker's record does not depend on the markers before it, and
 * records land in the list in the order of the calls.
 */
#include "levels/scripts/MarkerClassifiers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "Utils.h"
#include "entities/Entity.h"
#include "game_utils/Numbers.h"
#include "levels/scripts/BlockMarkers.h"
#include "levels/scripts/EnemyTypeCode.h"

namespace {

using platform::Marker;

/// What a field of a record is filled with: a constant, or something read off the marker.
struct Field {
    // Both constructors are implicit so that a table cell can be a plain number or one of the
    // readers below.
    constexpr Field(int value = 0) : constant(value) {}                 // NOLINT(google-explicit-constructor)
    constexpr Field(double (*reader)(const Marker&)) : read(reader) {}  // NOLINT(google-explicit-constructor)

    // A reader wins over the constant. A cell left out of a row has neither and gives 0.
    double of(const Marker& marker) const { return read != nullptr ? read(marker) : constant; }

    int constant = 0;
    double (*read)(const Marker&) = nullptr;
};

constexpr Field kWidth{[](const Marker& marker) { return marker.width; }};
constexpr Field kHeight{[](const Marker& marker) { return marker.height; }};
constexpr Field kRoundedHeight{[](const Marker& marker) -> double { return roundHalfUp(marker.height); }};
constexpr Field kParam{[](const Marker& marker) -> double { return getParam(marker.name); }};
constexpr Field kFacing{[](const Marker& marker) -> double { return getDirection(marker.rotation); }};
constexpr Field kFlipX{[](const Marker& marker) { return marker.flipX ? 1.0 : 0.0; }};
constexpr Field kFlipY{[](const Marker& marker) { return marker.flipY ? 1.0 : 0.0; }};

// The slots after the type mean different things for different types: a door keeps its direction
// in `width`, fog its variant. Many rows fill them by position, so a column inserted in the middle
// would shift their values.
struct Row {
    std::string_view className;
    int type;
    Field width{};
    Field height{};
    Field rotation{};
    Field ai{};
};

// The facing travels in `width`, and the number from the instance name in `ai`.
constexpr Row villager(std::string_view className, int type) {
    return {.className = className, .type = type, .width = kFacing, .ai = kParam};
}

/// An enemy's marker is read like a villager's, unless its kind has variants.
constexpr Row enemy(std::string_view className, EnemyTypeCode type) {
    return villager(className, static_cast<int>(type));
}

/// An enemy that may lie hidden until no more enemies are about than its name says.
constexpr Row emergingEnemy(std::string_view className, EnemyTypeCode type, int variant) {
    // The variant takes `ai` here, so the number from the name moves to `height`: a
    // SkeletonScript2 marker named "skeleton_3" becomes type 10 with height 3 and ai 1.
    return {.className = className, .type = static_cast<int>(type), .width = kFacing, .height = kParam, .ai = variant};
}

// Type numbers count within one table: 0 is an area here, but a villager, an enemy, an item or a
// decoration in the others. The four doors share type 1 and differ by the direction in `width`.
constexpr auto kCollisions = std::to_array<Row>({
    {"CollisionArea", 0, kWidth, kHeight},
    {"DoorTopScript", 1, Entity::UP},
    {"DoorLeftScript", 1, Entity::RIGHT},
    {"DoorRightScript", 1, Entity::LEFT},
    {"DoorBottomScript", 1, Entity::DOWN},
    {"InfoScript", 2},
    {"SpikesCollisionScripts", 3},
    {"WaterCollisionArea", 4, kWidth, kHeight},
    {"IceCollisionArea", 5, kWidth, kHeight},
    {"LavaCollisionArea", 6, kWidth, kHeight},
    {"CastleSpikesCollisionScript1", 7, 0},
    {"CastleSpikesCollisionScript2", 7, 1},
    {"LevelCompleteCollisionScript1", 8},
    {"TeleportBlockScript1", 9},
    {"KeyCollisionScript1", 10},
});

constexpr std::array kVillagers{
    villager("ShopNPCScript1", 0),       villager("ChickenNPCScript1", 1),   villager("OldManNPCScript1", 2),
    villager("WoodCutterNPCScript1", 3), villager("FishermanNPCScript1", 4), villager("GraveyardNPCScript1", 5),
    villager("OldWomanNPCScript1", 6),   villager("MasterNPCScript1", 7),
};

// SkeletonScript1 is a bare row because it shares type 10 with SkeletonScript2 and is told from it
// by an `ai` of 0. A number in its name is therefore not read.
constexpr std::array kEnemies{
    enemy("GhostScript1", EnemyTypeCode::Ghost),
    enemy("LampScript1", EnemyTypeCode::Lamp),
    enemy("OneEyedGuyScript1", EnemyTypeCode::OneEyedGuy),
    enemy("DarumaDollScript1", EnemyTypeCode::DarumaDoll),
    emergingEnemy("BambooEnemyScript1", EnemyTypeCode::Bamboo, 0),
    emergingEnemy("BambooEnemyScript2", EnemyTypeCode::Bamboo, 1),
    enemy("BoarEnemyScript1", EnemyTypeCode::Boar),
    enemy("WallEnemyScript1", EnemyTypeCode::Wall),
    emergingEnemy("MudEnemyScript1", EnemyTypeCode::Mud, 0),
    emergingEnemy("KoiCarpScript1", EnemyTypeCode::KoiCarp, 0),
    enemy("KappaScript1", EnemyTypeCode::Kappa),
    Row{"SkeletonScript1", static_cast<int>(EnemyTypeCode::Skeleton), kFacing},
    emergingEnemy("SkeletonScript2", EnemyTypeCode::Skeleton, 1),
    enemy("OniScript1", EnemyTypeCode::Oni),
    enemy("PurpleGhostScript1", EnemyTypeCode::PurpleGhost),
    emergingEnemy("RockEnemyScript1", EnemyTypeCode::Rock, 0),
    emergingEnemy("RockEnemyScript2", EnemyTypeCode::Rock, 1),
    enemy("RedOniEnemyScript1", EnemyTypeCode::RedOni),
    enemy("BirdEnemyScript1", EnemyTypeCode::Bird),
    enemy("LongNeckLadyEnemyScript1", EnemyTypeCode::LongNeckLady),
    emergingEnemy("FireEnemyScript1", EnemyTypeCode::Fire, 0),
    emergingEnemy("FireEnemyScript2", EnemyTypeCode::Fire, 1),
};

constexpr std::array kItems{Row{"MarketItemScript1", 0, kParam}};

// The variant's slot differs by type: fog has it in `width` with the flips after it, while the
// office has the flips first and the variant in `rotation`.
constexpr auto kDecorations = std::to_array<Row>({
    {"LampDecorationScript", 0},
    {"LeavesDecorationScript", 1},
    {"FireflyDecorationScript1", 2, 1},
    {"FireflyDecorationScript2", 2, 2},
    {"WaterfallDecorationScript", 3, kRoundedHeight},
    {"FogDecorationScript1", 4, 0, kFlipX, kFlipY},
    {"FogDecorationScript2", 4, 1, kFlipX, kFlipY},
    {"FogDecorationScript3", 4, 2, kFlipX, kFlipY},
    {"FlowerDecorationScript1", 5},
    {"ClothDecorationScript1", 6, 0},
    {"ClothDecorationScript2", 6, 1},
    {"FountainDecorationScript1", 7},
    {"OfficeDecorationScript1", 8, kFlipX, kFlipY, 0},
    {"OfficeDecorationScript2", 8, kFlipX, kFlipY, 1},
    {"FlagDecorationScript1", 9, kFlipX, kFlipY},
    {"ForkDecorationScript1", 10, kFlipX, kFlipY},
});

/// The other half of a two-tile block takes the next id.
struct Partner {
    int mainId;
    int columns;
    int rows;
};

// Keyed by the main half's id, with the step to the other half in tiles: 166 puts 167 one column
// to the right, 168 puts 169 one row up.
constexpr auto kPartners = std::to_array<Partner>({{166, 1, 0}, {168, 0, -1}, {173, 1, 0}, {175, 0, -1}});

// How a marker's coordinate becomes a record's.
using Placement = double (*)(double);
constexpr Placement kAsPlaced = [](double coordinate) { return coordinate; };
constexpr Placement kRounded = [](double coordinate) -> double { return roundHalfUp(coordinate); };
// Goes from a tile's centre to its corner, with the same half width for x and y.
constexpr Placement kCellCorner = [](double centre) -> double { return toInt(centre - Utils::HALF_TILE_WIDTH); };

// `place` moves the position alone; the other slots come from the row's cells, and `ai` is the one
// cut to a whole number.
GenericScript recordOf(const Marker& marker, const Row& row, Placement place) {
    return {.type = row.type,
            .x = place(marker.x),
            .y = place(marker.y),
            .width = row.width.of(marker),
            .height = row.height.of(marker),
            .rotation = row.rotation.of(marker),
            .ai = toInt(row.ai.of(marker))};
}

// The name must match exactly, and the first matching row wins, so a class should stand once in a
// table. An unknown class leaves the list as it was.
void classify(const Marker& marker, std::span<const Row> table, Placement place, std::vector<GenericScript>& list) {
    const auto row = std::ranges::find(table, marker.className, &Row::className);
    if (row != table.end()) list.push_back(recordOf(marker, *row, place));
}

}  // namespace

void CheckCollisionsScripts(const Marker& marker, std::vector<GenericScript>& list) {
    classify(marker, kCollisions, kAsPlaced, list);
}

void CheckNPCsScripts(const Marker& marker, std::vector<GenericScript>& list) {
    classify(marker, kVillagers, kCellCorner, list);
}

void CheckEnemiesScripts(const Marker& marker, std::vector<GenericScript>& list) {
    classify(marker, kEnemies, kCellCorner, list);
}

void CheckItemsScripts(const Marker& marker, std::vector<GenericScript>& list) {
    classify(marker, kItems, kRounded, list);
}

void CheckDecorationsScripts(const Marker& marker, std::vector<GenericScript>& list) {
    classify(marker, kDecorations, kRounded, list);
}

// An id without a partner gives one record, and a class without an id gives none.
void CheckBlocksScripts(const Marker& marker, std::vector<GenericScript>& list) {
    const std::optional<int> id = getBlockId(marker.className);
    if (!id) return;
    // Blocks use the slots in their own way: flipX in `width`, the name's number in `height`,
    // flipY in `ai`.
    GenericScript record = recordOf(marker, {marker.className, *id, kFlipX, kParam, 0, kFlipY}, kRounded);
    list.push_back(record);

    const auto* partner = std::ranges::find(kPartners, *id, &Partner::mainId);
    if (partner == kPartners.end()) return;
    // The list already holds its own copy of the first half, so the record can be reused. The
    // second half keeps the same flips and number.
    record.type += 1;
    record.x += partner->columns * Utils::TILE_WIDTH;
    record.y += partner->rows * Utils::TILE_HEIGHT;
    list.push_back(record);
}

std::vector<std::string> markerClassesOf(MarkerFamily family) {
    // Must stay in the order of the MarkerFamily enumerators, whose values index it. `at` throws
    // for a value beyond the table.
    constexpr std::array<std::span<const Row>, 5> kTables{kCollisions, kVillagers, kEnemies, kItems, kDecorations};
    std::vector<std::string> classes;
    for (const Row& row : kTables.at(static_cast<std::size_t>(family))) classes.emplace_back(row.className);
    return classes;
}

// Takes the text between the first and second "_", so "rock_2_5" gives 2. Text that is not a
// number as a whole, such as "3x", gives 0.
int getParam(std::string_view name) {
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos) return 0;
    std::string_view piece = name.substr(separator + 1);
    piece = piece.substr(0, piece.find('_'));
    // For a blank piece the search finds nothing and `min` clamps the cut to the whole piece;
    // below, npos + 1 wraps to 0 and leaves it empty.
    piece.remove_prefix(std::min(piece.find_first_not_of(" \t"), piece.size()));
    piece = piece.substr(0, piece.find_last_not_of(" \t") + 1);
    // from_chars accepts a minus sign but no plus sign.
    if (piece.starts_with('+')) piece.remove_prefix(1);

    // The starting 0 is also the answer for an empty piece and for a number too large for a
    // double, as from_chars leaves the value alone in both cases. The isfinite test turns away
    // "inf" and "nan", which it does parse.
    double value = 0;
    const char* end = piece.data() + piece.size();
    return std::from_chars(piece.data(), end, value).ptr == end && std::isfinite(value) ? toInt(value) : 0;
}

// Rounding first lets 89.9 count as 90. Angles are expected as 90, 180 or -90; any other, 0
// included, reads as down.
int getDirection(double rotation) {
    switch (roundHalfUp(rotation)) {
        case 90:
            return Entity::LEFT;
        case 180:
            return Entity::UP;
        case -90:
            return Entity::RIGHT;
        default:
            return Entity::DOWN;
    }
}
