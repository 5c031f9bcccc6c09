/*
 * Works out how a block is drawn from constant tables: its sprite, the number or frame that goes
 * with it, its mirroring and its shadow. Sprite and shadow are looked up separately and joined at
 * the end, so a type with its own sprite exception still gets its shadow by the ordinary rules.
 * For the sprite, exact types are tried before kinds; for the shadow, the table that varies by
 * world comes before the fixed ones.
 */
#include "levels/blocks/BlockLook.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace {

using enum BlockKind;
using enum SpriteKind;

/// What a kind's variant means to its sprite.
enum class Variant { Unused, Argument, HeldFrame };

enum class Mirror { Never, WithMarker };

struct SpriteRow {
    BlockKind kind;
    SpriteKind sprite;
    Variant variant = Variant::Unused;
    Mirror mirror = Mirror::Never;
};

// Makes a row for scenery whose sprite takes the variant as its argument and turns with the
// marker. HouseBlock 3 on a mirrored marker gets spriteVariant 3 and mirrored true.
constexpr SpriteRow tiled(BlockKind kind, SpriteKind sprite) {
    return {kind, sprite, Variant::Argument, Mirror::WithMarker};
}

// The lookup takes the first row of a kind and uses it without testing for a miss, so a new kind
// needs its row here before a block of it can be drawn.
constexpr SpriteRow kSprites[] = {
    {CrateBlock, CrateBlockSprite},
    {GardenBlock, GardenBlockSprite},
    {CemeteryBlock, CemeteryBlockSprite},
    {IceBlock, IceBlockSprite},
    {ColumnBlock, ColumnBlockSprite},
    {ArcadeBlock, ArcadeBlockSprite, Variant::HeldFrame},
    {ArcadeHorBlock, ArcadeHorBlockSprite, Variant::HeldFrame},
    {ArcadeVerBlock, ArcadeVerBlockSprite, Variant::HeldFrame},
    {LockedBlock, LockedBlockSprite, Variant::HeldFrame},
    {SpikeBlock, SpikeBlockSprite},
    {StarBlock, StarBlockSprite},
    {VaseBlock, VaseYellowBlockSprite},
    {GrassBlock, GrassGreenBlockSprite, Variant::Argument},
    {FlowerBlock, FlowerBlockSprite, Variant::Argument},
    {SkullBlock, SkullWhiteBlockSprite},
    {SnowballBlock, SnowballBlockSprite},
    {GlassBlock, GlassABlockSprite},
    {FoodBlock, FoodBlockSprite, Variant::Argument},
    {LockBlock, LockBlockSprite},
    {EngineBlock, EngineBlockSprite},
    {TreeBlock, TreeBlockSprite},
    {UmbrellaBlock, UmbrellaBlockSprite},
    {TreeBambooBlock, TreeBlockSprite},
    {TreePineBlock, DeadTreeBlockSprite, Variant::Argument},
    tiled(WhiteFlowerBlock, WhiteFlowerBlockSprite),
    tiled(HouseBlock, HouseBlockSprite),
    tiled(MudBlock, MudBlockSprite),
    tiled(TrunkBlock, TrunkBlockSprite),
    tiled(CemeteryRedBlock, CemeteryRedBlockSprite),
    tiled(MountainBlock, MountainBlockSprite),
    tiled(TableBlock, TableBlockSprite),
    tiled(BushBlock, BushBlockSprite),
    tiled(CastleBlock, CastleBlockSprite),
    tiled(DeskBlock, DeskBlockSprite),
    tiled(CityBlock, CityBlockSprite),
    tiled(OfficeBlock, OfficeBlockSprite),
    tiled(ChairBlock, ChairBlockSprite),
    tiled(CandleBlock, CandleBlockSprite),
    tiled(DeadTreeBlock, DeadTreeBlockSprite),
    tiled(GreyTreeBlock, GreyTreeBlockSprite),
    tiled(CaneBlock, CaneBlockSprite),
    tiled(FountainBlock, FountainBlockSprite),
    {BoxBlock, BoxBlockSprite},
    {RockBlock, RockBlockSprite},
    {TestBlock, TestBlockSprite},
    {TestTallBlock, TestTallBlockSprite},
    {TestWallBlock, TestWallSprite},
};

/// Types that are drawn otherwise than the row of their kind says.
struct SpriteException {
    BlockType type;
    BlockLook look;
};

// Matched on kind and variant together, and the look is taken whole: nothing of the kind's row is
// merged in, and the marker's mirroring is ignored. Other variants fall through to kSprites, so
// VaseBlock 0 gets VaseYellowBlockSprite and VaseBlock 1 gets VasePurpleBlockSprite.
constexpr SpriteException kSpriteExceptions[] = {
    {{VaseBlock, 1}, {.sprite = VasePurpleBlockSprite}},
    {{SkullBlock, 1}, {.sprite = SkullBlockSprite}},
    {{SnowballBlock, 1}, {.sprite = SnowballPinkBlockSprite}},
    {{GlassBlock, 1}, {.sprite = GlassBBlockSprite}},
    {{TreeBambooBlock, 0}, {.sprite = TreeBlockSprite, .spriteVariant = 1}},
    {{BoxBlock, 1}, {.sprite = BoxBlockSprite, .aboveEverything = true}},
};

BlockLook spriteOf(const BlockPlacement& placement) {
    const BlockType type = placement.type;
    const auto* exception = std::ranges::find(kSpriteExceptions, type, &SpriteException::type);
    if (exception != std::end(kSpriteExceptions)) return exception->look;

    const SpriteRow& row = *std::ranges::find(kSprites, type.kind, &SpriteRow::kind);
    // Held frames count from 1 because 0 lets the clip play: ArcadeBlock 2 holds frame 3 and
    // passes 0 as its sprite variant. In an Unused row both stay 0, so the variant has no effect
    // on the sprite.
    return {.sprite = row.sprite,
            .spriteVariant = row.variant == Variant::Argument ? type.variant : 0,
            .heldFrame = row.variant == Variant::HeldFrame ? type.variant + 1 : 0,
            .mirrored = row.mirror == Mirror::WithMarker && placement.flipped};
}

/// A set of variant numbers.
class Variants {
public:
    // Bit n stands for variant n, so {0, 1, 4} is stored as binary 10011. Numbers must lie between
    // 0 and 31, or the shift leaves the 32 bits of the mask.
    constexpr Variants(std::initializer_list<int> variants) {
        for (const int variant : variants) bits |= 1U << variant;
    }
    constexpr bool contains(int variant) const { return (bits >> variant & 1U) != 0; }

private:
    std::uint32_t bits = 0;
};

// Where a shadow starts beside the sprite, and whether it is turned over. A reflected picture runs
// left from x, so turning one over in place also means moving x to its right edge: at x 24, a
// picture 24 wide still covers 0 to 24.
struct Stance {
    int x = 0;
    bool reflected = false;
};

/// How a shadow lies under a marker as drawn, and under a mirrored one.
struct Stances {
    Stance plain;
    Stance flipped;
};

constexpr Stance kAsDrawn{};
constexpr Stance kReflectedInPlace{.x = 24, .reflected = true};
constexpr Stance kReflectedToTheLeft{.reflected = true};

// Each pair gives the stance under an unmirrored marker first. Follows turns the shadow over along
// with the marker; Opposes does the reverse, for a picture that already suits the mirrored marker
// as drawn.
constexpr Stances kFixed{kAsDrawn, kAsDrawn};
constexpr Stances kFollows{kAsDrawn, kReflectedInPlace};
constexpr Stances kOpposes{kReflectedInPlace, kAsDrawn};
constexpr Stances kFollowsLeft{kAsDrawn, kReflectedToTheLeft};
constexpr Stances kOpposesLeft{kReflectedToTheLeft, kAsDrawn};
constexpr Stances kSlides{kAsDrawn, {.x = 24}};
// For a picture 48 wide, the plain stance covers -24 to 24, while the mirrored one runs left from
// 48 and covers 0 to 48. The overhang thus changes sides, and 0 to 24 stays covered.
constexpr Stances kTwoTilesWide{{.x = -24}, {.x = 48, .reflected = true}};

struct ShadowRow {
    BlockKind kind;
    Variants variants;
    std::string_view picture;
    int y = -4;
    Stances stances = kFixed;
};

/// The pieces that join into walls. A name number takes their shadow away, where it would fall on another piece.
constexpr ShadowRow kWallShadows[] = {
    {HouseBlock, {0, 1, 4}, "block_shadow_1"},
    {HouseBlock, {6}, "block_shadow_1", 20},
    {HouseBlock, {9}, "block_shadow_1", 28},
    {MudBlock, {0}, "mud_shadow_1", 18, kFollows},
    {MudBlock, {1}, "mud_shadow_2", 24},
    {MudBlock, {4}, "mud_shadow_3", 18},
    {MudBlock, {6}, "mud_shadow_1", 42, kOpposes},
    {TrunkBlock, {0, 1}, "block_shadow_4"},
    {TrunkBlock, {4}, "block_shadow_3", 3},
    {TrunkBlock, {6}, "block_shadow_3", 32},
    {CemeteryRedBlock, {0}, "block_shadow_9", 22},
    {CemeteryRedBlock, {1}, "block_shadow_10", 15},
    {CemeteryRedBlock, {4, 6}, "block_shadow_9", 46},
    {MountainBlock, {0}, "mountain_shadow_1", 18, kFollows},
    {MountainBlock, {1}, "mountain_shadow_2", 24},
    {MountainBlock, {4, 8}, "mountain_shadow_3", 18},
    {MountainBlock, {6}, "mountain_shadow_1", 42, kOpposes},
    {MountainBlock, {7}, "mountain_shadow_1", 42, kOpposesLeft},
    {MountainBlock, {9}, "mountain_shadow_1", 18, kTwoTilesWide},
    {TableBlock, {0, 10, 17}, "table_shadow_1", 20, kFollows},
    {TableBlock, {1}, "table_shadow_2", 24},
    {TableBlock, {4, 16}, "table_shadow_3", 20},
    {TableBlock, {12}, "table_shadow_2", 24, kSlides},
    {BushBlock, {0, 10, 12}, "castle_shadow_1", 20, kFollows},
    {BushBlock, {1}, "castle_shadow_2", 24},
    {BushBlock, {4, 16}, "castle_shadow_3", 20},
    {BushBlock, {7}, "castle_shadow_1", 44, kOpposesLeft},
    {CastleBlock, {0, 10, 17}, "sand_shadow_1", 20, kFollows},
    {CastleBlock, {1}, "sand_shadow_2", 24},
    {CastleBlock, {4, 16}, "sand_shadow_3", 20},
    {CastleBlock, {12}, "sand_shadow_2", 24, kSlides},
    {DeskBlock, {0, 10}, "desk_shadow_1", 20, kFollows},
    {DeskBlock, {1, 17}, "desk_shadow_2", 24},
    {DeskBlock, {4, 16}, "desk_shadow_3", 20},
    {DeskBlock, {7}, "desk_shadow_1", 44, kOpposesLeft},
    {DeskBlock, {12}, "desk_shadow_2", 24, kSlides},
};

/// The other shadows that are the same in every world.
constexpr ShadowRow kShadows[] = {
    {CrateBlock, {0}, "block_shadow_1"},
    {GardenBlock, {0}, "block_shadow_4"},
    {CemeteryBlock, {0}, "block_shadow_8"},
    {IceBlock, {0}, "block_shadow_15"},
    {ColumnBlock, {0}, "block_shadow_17"},
    {VaseBlock, {0, 1}, "block_shadow_2", 4},
    {GrassBlock, {0, 1}, "block_shadow_5", 3},
    {FlowerBlock, {0, 1}, "block_shadow_7", 15},
    {SkullBlock, {0, 1}, "block_shadow_11", 4},
    {SnowballBlock, {0, 1}, "entity_shadow_1_4", 8},
    {GlassBlock, {0, 1}, "entity_shadow_1_5", 8},
    {EngineBlock, {0, 1, 2, 3}, "block_shadow_14", 20},
    {TreeBlock, {0}, "entity_shadow_1_0", 5},
    {UmbrellaBlock, {0, 1}, "entity_shadow_1_2", 5},
    {TreeBambooBlock, {0}, "entity_shadow_1_1", 9},
    {TreePineBlock, {0, 1}, "entity_shadow_1_0", 9},
    {CityBlock, {0, 2}, "entity_shadow_1_0", 4, kFollowsLeft},
    {CityBlock, {1}, "bench_block_shadow", 6, kFollows},
    {OfficeBlock, {0, 1}, "entity_shadow_1_1", 6, kFollowsLeft},
    {ChairBlock, {0}, "table_shadow_4", 20},
    {CandleBlock, {0}, "entity_shadow_1_3", 4},
    {BoxBlock, {0}, "desk_shadow_3", 20},
    {DeadTreeBlock, {0}, "block_shadow_12", 10, kSlides},
    {DeadTreeBlock, {1}, "block_shadow_13", 10},
    {GreyTreeBlock, {0}, "block_shadow_18", 10, kSlides},
    {GreyTreeBlock, {1}, "block_shadow_19", 10},
    {FountainBlock, {1}, "fountain_block_shadow", 20, kFollows},
    {TestBlock, {0}, "block_shadow_1"},
    {TestTallBlock, {0}, "block_shadow_1"},
    {TestWallBlock, {0}, "block_shadow_1"},
};

// The first row that fits both kind and variant wins. MudBlock 6 gets y 42 either way, with x 24
// and reflected under a plain marker, but x 0 and as drawn under a mirrored one. A variant that no
// row names, such as MudBlock 2, has no shadow.
std::optional<BlockShadow> findShadow(std::span<const ShadowRow> rows, const BlockPlacement& placement) {
    for (const ShadowRow& row : rows) {
        // The kind is tested first, so a variant number of a kind that is not in the table never
        // reaches the bit test, however large it is.
        if (row.kind != placement.type.kind || !row.variants.contains(placement.type.variant)) continue;
        const Stance& stance = placement.flipped ? row.stances.flipped : row.stances.plain;
        return BlockShadow{row.picture, row.y, stance.x, stance.reflected};
    }
    return std::nullopt;
}

constexpr int kWorlds = 4;

struct WorldShadows {
    BlockKind kind;
    std::array<BlockShadow, kWorlds> byWorld;
};

constexpr std::array<BlockShadow, kWorlds> kArcadeShadows{
    {{"block_shadow_1"}, {"desk_shadow_3", 17}, {"sand_shadow_4", 17}, {"table_shadow_3", 17}}};

constexpr WorldShadows kWorldShadows[] = {
    {ArcadeBlock, kArcadeShadows},
    {ArcadeVerBlock, kArcadeShadows},
    {ArcadeHorBlock, {{{"block_shadow_1"}, {"desk_shadow_3", 17}, {"sand_shadow_5", 17}, {"table_shadow_1", 17}}}},
    {LockedBlock, {{{"desk_shadow_3", 18}, {"desk_shadow_3", 18}, {"sand_shadow_4", 18}, {"table_shadow_3", 18}}}},
    {SpikeBlock, {{{"block_shadow_1"}, {"desk_shadow_3", 18}, {"sand_shadow_4", 18}, {"table_shadow_3", 18}}}},
    {StarBlock, {{{"block_shadow_1"}, {"desk_shadow_3", 18}, {"sand_shadow_4", 18}, {"block_shadow_8"}}}},
    {LockBlock, {{{"block_shadow_1", 18}, {"desk_shadow_3", 18}, {"sand_shadow_4", 18}, {"block_shadow_8", 18}}}},
    {FoodBlock,
     {{{"entity_shadow_1_0", 4}, {"entity_shadow_1_1", 4}, {"entity_shadow_1_2", 4}, {"entity_shadow_1_3", 4}}}},
};

constexpr int kShadowPerWeight = 3;  // A heavier block is taller, and casts a longer shadow.
constexpr int kFirstWorldWithHalfShadows = 2;

BlockShadow shadowInWorld(const WorldShadows& row, BlockType type, int world) {
    // Worlds outside 0 to 3 borrow the shadow of the nearest one, so world 6 uses the last entry.
    BlockShadow shadow = row.byWorld[std::clamp(world, 0, kWorlds - 1)];
    // Only weight above 1 moves the shadow. In world 1 an ArcadeBlock 3 weighs 3, which gives 17 +
    // 2 * 3 = 23, where one of weight 1 keeps 17.
    shadow.y += (blockTraitsOf(type).weight - 1) * kShadowPerWeight;

    // Odd variants are the right halves, as the pairing in BlockTable has it. Both halves share
    // one row, so from world 2 on the right half shows the same picture turned over in place; in
    // worlds 0 and 1 the halves look alike.
    const bool isRightHalf = type.kind == ArcadeHorBlock && type.variant % 2 == 1;
    if (isRightHalf && world >= kFirstWorldWithHalfShadows) {
        shadow.x = kReflectedInPlace.x;
        shadow.reflected = true;
    }
    return shadow;
}

std::optional<BlockShadow> shadowOf(const BlockPlacement& placement, int world) {
    const auto* row = std::ranges::find(kWorldShadows, placement.type.kind, &WorldShadows::kind);
    if (row != std::end(kWorldShadows)) return shadowInWorld(*row, placement.type, world);
    if (const auto shadow = findShadow(kShadows, placement)) return shadow;
    // Only the wall rows heed the name number: a numbered HouseBlock 0 has no shadow, while a
    // numbered CrateBlock 0 keeps the one from kShadows.
    return placement.nameNumber > 0 ? std::nullopt : findShadow(kWallShadows, placement);
}

}  // namespace

BlockLook blockLookOf(const BlockPlacement& placement, int world) {
    BlockLook look = spriteOf(placement);
    // Set for exceptions too, since their rows leave the shadow empty. BoxBlock 1 still ends up
    // without one, because kShadows lists only variant 0 of its kind.
    look.shadow = shadowOf(placement, world);
    return look;
}
