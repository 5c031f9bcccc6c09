/*
 * Builds the decorations from one table, in which the office and cloth kinds also choose their
 * picture by variant. addRows finds what fits the kind and variant, and the function passed along
 * makes the clips loop.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// The office and cloth kinds have a row for variant 0 and one without a number for the rest: cloth
// 0 shows picture 1 at height 1, and cloth 1 shows picture 2 at height 24.
constexpr ClipRow kDecorations[] = {
    {FountainDecorationSprite, {.prefix = "fountainDecorationSpriteAnim_", .offset = {-16, -40}}},
    {ForkDecorationSprite, {.prefix = "fork_bg_1", .offset = {0, -24}}},
    {LampsDecorationSprite, {.prefix = "lampsDecorationSpriteAnim_", .seconds = framesOf(5, 0.25)}},
    {WaterfallFoamDecorationSprite, {.prefix = "waterfallFoamDecorationSpriteAnim_"}},
    {WaterfallBodyDecorationSprite, {.prefix = "waterfallBodyDecorationSpriteAnim_"}},
    {WaterfallStartDecorationSprite, {.prefix = "waterfallStartDecorationSpriteAnim_"}},
    {FlowerDecorationSprite, {.prefix = "flowerDecoration_1"}},
    {FogDecorationSprite, {.prefix = "prisonFogBackgroundSpriteAnim_", .offset = {-24, -11}}},
    {FlagDecorationSprite, {.prefix = "flagDecorationSpriteAnim_", .seconds = {0.5, 0.5}, .offset = {-4, -36}}},
    {LeavesDecorationSprite, {.prefix = "leavesDecorationSpriteAnim_"}},
    {FireflyDecorationSprite, {.prefix = "fireflyDecorationSpriteAnim_", .offset = {-4, -4}}},
    {OfficeDecorationSprite, {.prefix = "background_2element_3", .offset = {0, -8}}, 0},
    {OfficeDecorationSprite, {.prefix = "background_2element_4", .offset = {0, -8}}},
    {ClothDecorationSprite, {.prefix = "clothDecoration_1", .offset = {0, 1}}, 0},
    {ClothDecorationSprite, {.prefix = "clothDecoration_2", .offset = {0, 24}}},
};

}  // namespace

bool buildDecorationSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // This overrides whatever a row says about looping, so a decoration that should play once
    // can't be described in this table alone.
    return addRows(sprite, kind, variant, kDecorations, [](ClipRecipe& clip) { clip.loops = true; });
}
