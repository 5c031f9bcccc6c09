/*
 * Turns numeric ids into block types and works out the rules of each type from constant tables. An
 * id is first mapped to a kind and a variant. The traits are then built in layers: the kind's
 * family gives the start, special cases by kind come next, and the footprint of one exact type
 * comes last. Nothing is stored between calls, so asking twice for the same type gives the same
 * traits.
 */
#include "levels/blocks/BlockTable.h"

#include <algorithm>
#include <iterator>

namespace {

using enum BlockKind;

/// The ids from `firstId` up to the next row's are consecutive variants of one kind.
struct IdRange {
    int firstId;
    BlockKind kind;
    int firstVariant;
};

// A new row cuts short the range before it. HouseBlock covers ids 5 to 11 as variants 0 to 6,
// because 12 starts TreeBlock, and goes on at 14 with variant 7. The last row has no end, so an id
// from 208 up is a FoodBlock.
constexpr IdRange kIdRanges[] = {
    {0, TestBlock, 0},         {1, VaseBlock, 0},        {2, TestTallBlock, 0},     {3, TestWallBlock, 0},
    {4, CrateBlock, 0},        {5, HouseBlock, 0},       {12, TreeBlock, 0},        {13, VaseBlock, 1},
    {14, HouseBlock, 7},       {17, TreeBambooBlock, 0}, {18, TrunkBlock, 0},       {25, GrassBlock, 0},
    {27, GardenBlock, 0},      {28, MudBlock, 0},        {35, RockBlock, 0},        {36, FlowerBlock, 0},
    {38, CaneBlock, 0},        {40, CemeteryBlock, 0},   {41, CemeteryRedBlock, 0}, {48, SkullBlock, 0},
    {50, WhiteFlowerBlock, 0}, {51, DeadTreeBlock, 0},   {53, EngineBlock, 1},      {54, EngineBlock, 0},
    {55, EngineBlock, 3},      {56, EngineBlock, 2},     {57, IceBlock, 0},         {58, MountainBlock, 0},
    {65, SnowballBlock, 0},    {67, TreePineBlock, 0},   {69, MountainBlock, 7},    {72, CastleBlock, 0},
    {79, ColumnBlock, 0},      {80, GlassBlock, 0},      {82, GreyTreeBlock, 0},    {84, ArcadeBlock, 0},
    {87, BushBlock, 0},        {94, FoodBlock, 1},       {95, BushBlock, 7},        {96, CityBlock, 0},
    {98, BushBlock, 8},        {101, FoodBlock, 2},      {103, BushBlock, 11},      {105, FountainBlock, 0},
    {107, BushBlock, 13},      {110, StarBlock, 0},      {111, FoodBlock, 4},       {115, CityBlock, 2},
    {116, BushBlock, 16},      {117, ArcadeBlock, 3},    {118, FoodBlock, 8},       {123, DeskBlock, 0},
    {141, OfficeBlock, 0},     {143, LockedBlock, 0},    {145, BoxBlock, 0},        {147, DeskBlock, 18},
    {149, FoodBlock, 13},      {156, CastleBlock, 7},    {166, ArcadeHorBlock, 0},  {168, ArcadeVerBlock, 0},
    {170, UmbrellaBlock, 0},   {171, CastleBlock, 17},   {173, ArcadeHorBlock, 2},  {175, ArcadeVerBlock, 2},
    {177, LockBlock, 0},       {178, UmbrellaBlock, 1},  {179, FoodBlock, 20},      {186, TableBlock, 0},
    {203, ChairBlock, 0},      {204, TableBlock, 17},    {205, CandleBlock, 0},     {206, SpikeBlock, 0},
    {207, TableBlock, 18},     {208, FoodBlock, 27},
};
// The binary search in blockTypeOf relies on this order; a row out of place stops the build
// instead of giving wrong kinds.
static_assert(std::ranges::is_sorted(kIdRanges, {}, &IdRange::firstId));

// Decides the traits that blockTraitsOf starts from. Breakable kinds can be pushed as well, and
// the two fixed families differ only in whether they follow a mirrored marker.
enum class Family { Pushable, Breakable, Fixed, MirrorableFixed };

struct KindRow {  // NOLINT(clang-analyzer-optin.performance.Padding): a row reads in this order, and there are few.
    BlockKind kind;
    std::string_view name;
    Family family;
};

constexpr KindRow kKinds[] = {
    {CrateBlock, "CrateBlock", Family::Pushable},
    {GardenBlock, "GardenBlock", Family::Pushable},
    {CemeteryBlock, "CemeteryBlock", Family::Pushable},
    {IceBlock, "IceBlock", Family::Pushable},
    {ColumnBlock, "ColumnBlock", Family::Pushable},
    {ArcadeBlock, "ArcadeBlock", Family::Pushable},
    {ArcadeHorBlock, "ArcadeHorBlock", Family::Pushable},
    {ArcadeVerBlock, "ArcadeVerBlock", Family::Pushable},
    {LockedBlock, "LockedBlock", Family::Pushable},
    {SpikeBlock, "SpikeBlock", Family::Pushable},
    {StarBlock, "StarBlock", Family::Pushable},
    {VaseBlock, "VaseBlock", Family::Breakable},
    {GrassBlock, "GrassBlock", Family::Breakable},
    {FlowerBlock, "FlowerBlock", Family::Breakable},
    {SkullBlock, "SkullBlock", Family::Breakable},
    {SnowballBlock, "SnowballBlock", Family::Breakable},
    {GlassBlock, "GlassBlock", Family::Breakable},
    {FoodBlock, "FoodBlock", Family::Breakable},
    {LockBlock, "LockBlock", Family::Fixed},
    {EngineBlock, "EngineBlock", Family::Fixed},
    {WhiteFlowerBlock, "WhiteFlowerBlock", Family::MirrorableFixed},
    {TreeBlock, "TreeBlock", Family::MirrorableFixed},
    {UmbrellaBlock, "UmbrellaBlock", Family::MirrorableFixed},
    {TreeBambooBlock, "TreeBambooBlock", Family::MirrorableFixed},
    {TreePineBlock, "TreePineBlock", Family::MirrorableFixed},
    {HouseBlock, "HouseBlock", Family::MirrorableFixed},
    {MudBlock, "MudBlock", Family::MirrorableFixed},
    {TrunkBlock, "TrunkBlock", Family::MirrorableFixed},
    {CemeteryRedBlock, "CemeteryRedBlock", Family::MirrorableFixed},
    {MountainBlock, "MountainBlock", Family::MirrorableFixed},
    {TableBlock, "TableBlock", Family::MirrorableFixed},
    {BushBlock, "BushBlock", Family::MirrorableFixed},
    {CastleBlock, "CastleBlock", Family::MirrorableFixed},
    {DeskBlock, "DeskBlock", Family::MirrorableFixed},
    {CityBlock, "CityBlock", Family::MirrorableFixed},
    {OfficeBlock, "OfficeBlock", Family::MirrorableFixed},
    {ChairBlock, "ChairBlock", Family::MirrorableFixed},
    {CandleBlock, "CandleBlock", Family::MirrorableFixed},
    {BoxBlock, "BoxBlock", Family::Fixed},
    {DeadTreeBlock, "DeadTreeBlock", Family::MirrorableFixed},
    {GreyTreeBlock, "GreyTreeBlock", Family::MirrorableFixed},
    {CaneBlock, "CaneBlock", Family::MirrorableFixed},
    {FountainBlock, "FountainBlock", Family::MirrorableFixed},
    {RockBlock, "RockBlock", Family::Fixed},
    {TestBlock, "TestBlock", Family::Fixed},
    {TestTallBlock, "TestTallBlock", Family::Fixed},
    {TestWallBlock, "TestWallBlock", Family::MirrorableFixed},
};

// These arrays are indexed by variant without a range check, so a further variant of one of these
// kinds needs its own entry here.
constexpr int kArcadeWeights[] = {1, 1, 2, 3};
constexpr int kHorizontalPairWeights[] = {1, 1, 2, 2};
constexpr int kVerticalPairWeights[] = {1, 1, 1, 2};  // The heavy pair gives way when met at its lower half.

// Offsets are in columns and rows from the block's own tile, with rows growing downwards.
// Footprints hold only spans onto these arrays, so the arrays have to last as long as the table.
constexpr TileOffset kTileBelow[] = {{0, 1}};
constexpr TileOffset kTilesAboveAndLeft[] = {{0, -1}, {-1, 0}};

/// Scenery whose picture does not keep to its own tile.
struct Footprint {
    BlockType type;
    std::span<const TileOffset> extraTiles = {};
    int bodyShift = 0;
    int lift = 0;
};

// Matched on kind and variant together, and only the first match counts, so whatever is special
// about a type goes into one row. HouseBlock 9 has both the tile below and a shift of 8, while
// HouseBlock 8 has the shift alone.
constexpr Footprint kFootprints[] = {
    {.type = {HouseBlock, 6}, .extraTiles = kTileBelow},
    {.type = {HouseBlock, 7}, .extraTiles = kTileBelow},
    {.type = {HouseBlock, 8}, .bodyShift = 8},
    {.type = {HouseBlock, 9}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {MudBlock, 6}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {TrunkBlock, 6}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {CemeteryRedBlock, 4}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {CemeteryRedBlock, 6}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {MountainBlock, 6}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {MountainBlock, 7}, .extraTiles = kTileBelow, .bodyShift = 8},
    {.type = {MountainBlock, 9}, .extraTiles = kTilesAboveAndLeft},
    {.type = {TableBlock, 7}, .extraTiles = kTileBelow},
    {.type = {TableBlock, 8}, .lift = 1},
    {.type = {TableBlock, 18}, .extraTiles = kTileBelow},
    {.type = {BushBlock, 7}, .extraTiles = kTileBelow},
    {.type = {CastleBlock, 7}, .extraTiles = kTileBelow},
    {.type = {DeskBlock, 7}, .extraTiles = kTileBelow},
    {.type = {TestTallBlock, 0}, .bodyShift = -8},
    {.type = {WhiteFlowerBlock, 0}, .lift = 1},
};

const KindRow& rowOf(BlockKind kind) {
    // The result is used without testing for a miss, so a kind must have its row in kKinds before
    // its traits or name are asked for.
    return *std::ranges::find(kKinds, kind, &KindRow::kind);
}

/// Even variants stand at the marker and find the next variant at `offset`; odd variants look back.
OtherHalf otherHalfOf(BlockType half, TileOffset offset) {
    // Variants pair up as 0 with 1 and 2 with 3. With offset {1, 0}, variant 2 expects variant 3
    // one column to the right, and variant 3 expects variant 2 one column to the left. One sign
    // turns both the variant and the offset, so the halves always point at each other.
    const int side = half.variant % 2 == 0 ? 1 : -1;
    return {{half.kind, half.variant + side}, {offset.columns * side, offset.rows * side}};
}

void addRulesOfKind(BlockType type, BlockTraits& traits) {
    switch (type.kind) {
        case ArcadeBlock:
            traits.weight = kArcadeWeights[type.variant];
            break;
        case ArcadeHorBlock:
            traits.weight = kHorizontalPairWeights[type.variant];
            traits.otherHalf = otherHalfOf(type, {1, 0});
            break;
        case ArcadeVerBlock:
            traits.weight = kVerticalPairWeights[type.variant];
            // The even half is the lower one: variant 0 looks for variant 1 one row up, and
            // variant 1 looks for variant 0 one row down.
            traits.otherHalf = otherHalfOf(type, {0, -1});
            break;
        case LockedBlock:
            traits.axis = type.variant == 0 ? PushAxis::Horizontal : PushAxis::Vertical;
            break;
        case StarBlock:
        case LockBlock:
            traits.specialValue = 1;
            break;
        case WhiteFlowerBlock:
            traits.tileValue = 0;
            break;
        case BoxBlock:  // The second variant is the box on top of a stack.
            traits.tileValue = type.variant == 0 ? 1 : 0;
            break;
        default:
            break;
    }
}

void addFootprint(BlockType type, BlockTraits& traits) {
    const auto* footprint = std::ranges::find(kFootprints, type, &Footprint::type);
    if (footprint == std::end(kFootprints)) return;
    // All three fields are replaced together, so a row that names only extraTiles also sets
    // bodyShift and lift to 0. A type without a row has left above and keeps its defaults.
    traits.extraTiles = footprint->extraTiles;
    traits.bodyShift = footprint->bodyShift;
    traits.lift = footprint->lift;
}

}  // namespace

std::optional<BlockType> blockTypeOf(int id) {
    // Negative ids must leave here: the first row starts at 0, so the search would return the
    // beginning of the table and std::prev would step in front of it.
    if (id < 0) return std::nullopt;
    // The search finds the first row that starts after the id, and the row before that one holds
    // it. For id 15 it stops at the row for 17, so the row for 14 applies and gives HouseBlock
    // with variant 7 + 1 = 8.
    const IdRange& range = *std::prev(std::ranges::upper_bound(kIdRanges, id, {}, &IdRange::firstId));
    return BlockType{range.kind, range.firstVariant + (id - range.firstId)};
}

BlockTraits blockTraitsOf(BlockType type) {
    const Family family = rowOf(type.kind).family;
    // VaseBlock starts out pushable and breakable, CrateBlock only pushable, HouseBlock only
    // following the mirror, and LockBlock with none of the three.
    BlockTraits traits{.pushable = family == Family::Pushable || family == Family::Breakable,
                       .breakable = family == Family::Breakable,
                       .followsMirror = family == Family::MirrorableFixed};
    addRulesOfKind(type, traits);
    addFootprint(type, traits);
    return traits;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view blockKindName(BlockKind kind) {
    return rowOf(kind).name;
}
