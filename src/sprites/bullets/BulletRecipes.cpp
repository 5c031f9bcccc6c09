/*
 * Builds the bullets from one table, with a single looping clip for each kind. addRows picks the
 * rows, and a small function passed with them switches looping on.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// The hero's and the enemy's fire bullets use the same pictures, so a change to those shows on
// both.
constexpr ClipRow kBullets[] = {
    {HeroFireBulletSprite, {.prefix = "heroFireBulletSpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {-8, -8}}},
    {EnemyFireBulletSprite, {.prefix = "heroFireBulletSpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {-8, -8}}},
    {EnemyWaterBulletSprite,
     {.prefix = "enemyWaterBulletSpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {-8, -8}}},
    {FireTraceBulletSprite, {.prefix = "enemyFireTraceBulletSpriteAnim_", .offset = {-8, -8}}},
    {Boss4BulletSprite, {.prefix = "boss4BulletSpriteAnim_", .offset = {-13, -13}}},
    {Boss5BulletSprite, {.prefix = "boss5BulletSpriteAnim_", .offset = {-16, -16}}},
    {CometBulletSprite, {.prefix = "cometCollisionSpriteAnim_", .offset = {-16, -16}}},
};

}  // namespace

bool buildBulletSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // Looping is set here for the whole table, so a new row needs no loops of its own.
    return addRows(sprite, kind, variant, kBullets, [](ClipRecipe& clip) { clip.loops = true; });
}
