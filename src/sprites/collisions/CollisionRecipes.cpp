/*
 * Builds the collision tiles from one table, all at a shared frame rate. buildCollisionSprite
 * hands the rows to addRows together with a function that sets the rate on the clips, and returns
 * whether the kind was one of these.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

constexpr double kTileFps = 24;

// The castle spikes' rows must stay in the order off, turning on, on, since owners pick these
// children by number. The first level-complete row is the child meant to show, so it has to stay
// ahead of the other two.
constexpr ClipRow kTiles[] = {
    {TeleportCollisionSprite, {.prefix = "teleport_block_", .seconds = {0.5}, .loops = true}},
    {FallingRockCollisionSprite, {.prefix = "fallingRockCollisionSpriteAnim_", .offset = {12, 12}, .loops = true}},
    {LevelCompleteCollisionSprite, {.prefix = "levelCompleteCollision_1", .seconds = {0.5}, .loops = true}},
    {LevelCompleteCollisionSprite,
     {.prefix = "levelCompleteCollision_1", .seconds = {0.5}, .offset = {0, -4}, .loops = true}},
    {LevelCompleteCollisionSprite, {.prefix = "levelCompleteCollision_1", .seconds = {0.1}, .offset = {0, -4}}},
    {CastleSpikeCollisionSprite,
     {.prefix = "spikesCastleCollisionOffAnim_a", .seconds = {0.5}, .offset = {0, -4}, .loops = true}},
    {CastleSpikeCollisionSprite,
     {.prefix = "spikesCastleCollisionTurningOnAnim_a", .seconds = {0.5}, .offset = {0, -4}, .loops = true}},
    {CastleSpikeCollisionSprite, {.prefix = "spikesCastleCollisionOnAnim_", .seconds = {0.1}, .offset = {0, -4}}},
    {KeyCollisionSprite, {.prefix = "keyCollisionSpriteAnim_", .seconds = {0.5}, .offset = {0, -8}, .loops = true}},
    {InfoTileCollisionSprite, {.prefix = "infoTileCollisionSpriteAnim_", .seconds = {0.5, 0.5}, .loops = true}},
    {SpikeCollisionSprite, {.prefix = "spikesSpotCollisionSpriteAnim_", .seconds = {0.5}, .loops = true}},
};

}  // namespace

bool buildCollisionSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // The rate is applied here, so an fps written in a row would be overwritten.
    return addRows(sprite, kind, variant, kTiles, [](ClipRecipe& clip) { clip.fps = kTileFps; });
}
