/*
 * Builds the animated blocks from one table of clips. A row ties a kind to a picture prefix and an
 * offset, with durations and looping where the clip needs them. buildAnimatedBlockSprite passes
 * the table to addRows and returns its answer, so the caller learns whether the kind belonged
 * here.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// Rows of the same kind become its children in table order, so the star's three rows must stay as
// stand, disappear, off. The star and the lock share the picture prefix of their off clip, so
// renaming it touches both.
constexpr ClipRow kAnimatedBlocks[] = {
    {StarBlockSprite, {.prefix = "starBlockStandAnim_", .offset = {0, -8}}},
    {StarBlockSprite, {.prefix = "starBlockDisappearAnim_", .seconds = framesOf(5, 0.075), .offset = {0, -8}}},
    {StarBlockSprite, {.prefix = "starBlockOffAnim_", .seconds = {0.075}, .offset = {0, -8}}},
    {LockBlockSprite, {.prefix = "lockedBlockSpriteAnim_a", .offset = {0, -8}}},
    {LockBlockSprite,
     {.prefix = "lockedBlockSpriteAnim_", .seconds = {0, 0.075, 0.075, 0.075, 0.075}, .offset = {0, -8}}},
    {LockBlockSprite, {.prefix = "starBlockOffAnim_", .seconds = {0.075}, .offset = {0, -8}}},
    {SpikeBlockSprite, {.prefix = "spikeBlockSpriteAnim_", .offset = {0, -8}}},
    {EngineBlockSprite,
     {.prefix = "engineBlockStandAnim_", .seconds = framesOf(4, 0.25), .offset = {0, -8}, .loops = true}},
    {CandleBlockSprite, {.prefix = "candleBlockAnim_", .seconds = {0.5, 0.5}, .offset = {-8, -28}, .loops = true}},
    {ArcadeBlockSprite, {.prefix = "arcade_block_", .offset = {0, -20}, .loops = true}},
    {ArcadeHorBlockSprite, {.prefix = "arcade_hor_block_", .offset = {0, -20}, .loops = true}},
    {ArcadeVerBlockSprite, {.prefix = "arcade_ver_block_", .offset = {0, -20}, .loops = true}},
    {LockedBlockSprite, {.prefix = "locked_block_", .offset = {0, -8}, .loops = true}},
};

}  // namespace

bool buildAnimatedBlockSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    return addRows(sprite, kind, variant, kAnimatedBlocks);
}
