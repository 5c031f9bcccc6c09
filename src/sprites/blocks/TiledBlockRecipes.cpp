/*
 * Builds the blocks made of a single tile, where the variant picks the picture. A request first
 * goes to the letter series, which turn a variant into a picture letter and an offset. What they
 * don't cover goes to the rows of kTiles, which hold the blocks without a series, the variants
 * past a series' last letter and the fallbacks for other numbers.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;
using platform::Point;

// Takes only a view of the name, so a name built at run time must outlive the use of the recipe.
constexpr ClipRecipe tile(std::string_view picture, double x, double y) {
    return {.prefix = picture, .offset = {x, y}, .loops = true};
}

/// Tiles that join up into walls and furniture. Variant n is the picture with the n-th letter, at the n-th offset.
struct LetterSeries {
    SpriteKind kind;
    std::string_view stem;
    // The length also sets how many variants the series covers, so adding an offset adds a letter
    // and takes that variant away from kTiles.
    std::span<const Point> offsets;
};

// clang-format off
//                               a        b        c          d   e   f        g        h        i        j
constexpr Point kHouse[]      = {{0, -8}, {0, -8}, {0, -8},   {}, {}, {0, -8}, {},      {},      {},      {}};
constexpr Point kMud[]        = {{0, -4}, {0, -4}, {0, -4},   {}, {}, {0, -3}, {},      {},      {},      {}};
// Variant 9, letter j, is the only one here that shifts sideways, by -24.
constexpr Point kMountain[]   = {{0, -7}, {0, -7}, {0, -7},   {}, {}, {0, -7}, {},      {0, -7}, {0, -7}, {-24, -24}};
constexpr Point kTrunk[]      = {{0, -8}, {0, -8}, {-2, -16}, {}, {}, {0, -8}, {-2, 0}, {},      {},      {}};
// Shared by the bush, castle, desk and table series, so changing one offset moves that letter's
// tile in all four. Its 17 entries cover variants 0 to 16.
constexpr Point kFurniture[]  = {{0, -8}, {0, -8}, {0, -8},   {}, {}, {0, -8}, {},      {},      {0, -7}, {0, -8},
                                     {}, {0, -8}, {}, {}, {}, {0, -8}, {0, -8}};  // k to q
// Seven entries, a to g, for variants 0 to 6.
constexpr Point kGravestone[] = {{0, -16}, {0, -8}, {0, -16}, {}, {}, {0, -16}, {}};
// clang-format on

constexpr LetterSeries kSeries[] = {
    {HouseBlockSprite, "house_block_", kHouse},
    {MudBlockSprite, "mud_block_", kMud},
    {MountainBlockSprite, "mountain_block_", kMountain},
    {TrunkBlockSprite, "trunk_block_", kTrunk},
    {CemeteryRedBlockSprite, "cemetery_block_", kGravestone},
    {BushBlockSprite, "bush_block_", kFurniture},
    {CastleBlockSprite, "castle_block_", kFurniture},
    {DeskBlockSprite, "desk_block_", kFurniture},
    {TableBlockSprite, "table_block_", kFurniture},
};

// A row with a number at its end serves that variant, and the row without one serves the variants
// that have no row of their own. City variant 2 thus shows picture c at -44, while variant 5 shows
// the same picture at -6. Past the letter series, numbers and letters can part: desk variant 17 is
// the computer, so 18 shows letter r and 19 letter s.
constexpr ClipRow kTiles[] = {
    {RockBlockSprite, tile("rock_block_1", 0, -8)},
    {CrateBlockSprite, tile("test_block_5", 0, -8)},
    {ChairBlockSprite, tile("chair_block_a", 0, -8)},
    {UmbrellaBlockSprite, tile("umbrella_base", -27, -48)},
    {GardenBlockSprite, tile("garden_block_1", 0, -8)},
    {TestWallSprite, tile("test_block_4", 0, -8)},
    {BoxBlockSprite, tile("box_block_a", 0, -8)},
    {CemeteryBlockSprite, tile("cemetery_block_1", 0, -8)},
    {ColumnBlockSprite, tile("column_block", 0, -11)},
    {TestTallBlockSprite, tile("test_block_3", 0, -24)},
    {TestBlockSprite, tile("test_block_1", 0, -8)},
    {IceBlockSprite, tile("ice_block_1", 0, -8)},

    {CityBlockSprite, {.prefix = "city_block_a", .offset = {0, -6}}, 0},
    {CityBlockSprite, {.prefix = "city_block_b", .offset = {0, -6}}, 1},
    {CityBlockSprite, {.prefix = "city_block_c", .offset = {0, -44}}, 2},
    {CityBlockSprite, {.prefix = "city_block_c", .offset = {0, -6}}},
    {OfficeBlockSprite, {.prefix = "office_block_a", .offset = {0, -24}}, 0},
    {OfficeBlockSprite, {.prefix = "office_block_b", .offset = {0, -24}}},
    {DeadTreeBlockSprite, tile("tree_block_1", 0, -24), 0},
    {DeadTreeBlockSprite, tile("tree_block_2", 0, -48)},
    {GreyTreeBlockSprite, tile("tree_grey_block_1", 0, -24), 0},
    {GreyTreeBlockSprite, tile("tree_grey_block_2", 0, -48)},
    {CaneBlockSprite, tile("tree_cane_block_1", 0, -16), 0},
    {CaneBlockSprite, tile("tree_cane_block_2", 0, -16)},
    {FountainBlockSprite, tile("fountain_block_a", 0, -8), 0},
    {FountainBlockSprite, tile("fountain_block_b", 0, 0)},
    {TreeBlockSprite, tile("bamboo_tree", -10, -44), 1},
    {TreeBlockSprite, tile("cherry_tree", -27, -48)},

    // What the letter series show beyond their letters.
    {HouseBlockSprite, tile("house_block_j", 0, 0)},
    {MudBlockSprite, tile("mud_block_j", 0, 0)},
    {MountainBlockSprite, tile("mountain_block_g", 0, 0)},
    {TrunkBlockSprite, tile("trunk_block_j", 0, 0)},
    {CemeteryRedBlockSprite, tile("cemetery_block_g", 0, 0)},
    {BushBlockSprite, tile("bush_block_q", 0, 0)},
    {CastleBlockSprite, tile("castle_block_r", 0, -16), 17},
    {CastleBlockSprite, tile("castle_block_s", 0, -16), 18},
    {CastleBlockSprite, tile("castle_block_s", 0, 0)},
    {DeskBlockSprite, tile("desk_blockComputerAnim_", 0, -16), 17},
    {DeskBlockSprite, tile("desk_block_r", 0, -8), 18},
    {DeskBlockSprite, tile("desk_block_s", 0, 0), 19},
    {DeskBlockSprite, tile("desk_block_a", 0, 0)},
    {TableBlockSprite,
     {.prefix = "table_blockCandleAnim_", .seconds = {0.5, 0.5}, .offset = {0, -16}, .loops = true},
     17},
    {TableBlockSprite, tile("table_block_r", 0, -8), 18},
    {TableBlockSprite, tile("table_block_a", 0, 0)},
};

// Adds nothing when it returns false, which leaves the sprite clean for the caller's second try.
bool addLetteredTile(GameSprite& sprite, SpriteKind kind, int variant) {
    const auto* series = std::ranges::find(kSeries, kind, &LetterSeries::kind);
    // The end test must come first, since the offsets are read through the found row. The range
    // test keeps the index below inside the table, and std::ssize is signed, so it compares
    // properly with an int.
    if (series == std::end(kSeries) || variant < 0 || variant >= std::ssize(series->offsets)) return false;
    // The sum of a char and an int is an int, so the cast is needed to append a letter. Trunk
    // variant 2 gives "trunk_block_c", placed at {-2, -16}.
    const std::string picture = std::string(series->stem) + static_cast<char>('a' + variant);
    const Point offset = series->offsets[variant];
    addClip(sprite, tile(picture, offset.x, offset.y));
    return true;
}

}  // namespace

bool buildTiledBlockSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // The order matters, because || skips addRows once a lettered tile is in place. House variant
    // 3 gets letter d and stops there; with the rows tried first, the house's fallback row would
    // show letter j instead.
    return addLetteredTile(sprite, kind, variant) || addRows(sprite, kind, variant, kTiles);
}
