/*
 * Builds bosses and enemy parts that have no separate facings. Two tables divide them by
 * structure: plain parts put their clips directly under the sprite, while grouped parts put them
 * in one group that the sprite holds. The table a kind stands in therefore decides how its owner
 * reaches the clips, and row order decides their numbers.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// The head's rows must stay normal, hit, defeated, and the mouth's smile, hurt. One run of the
// smile takes 3 x 0.1 + 4 x 0.2 = 1.1 seconds.
constexpr ClipRow kPlainParts[] = {
    {CursedElementSprite,
     {.prefix = "cursedEnemySpriteAnim_", .seconds = framesOf(4, 0.075), .offset = {8, 8}, .loops = true}},
    {Boss4EnemyHeadSprite, {.prefix = "boss4HeadSpriteAnim_a", .seconds = {0.1}, .offset = {-36, -36}}},
    {Boss4EnemyHeadSprite, {.prefix = "boss4HeadSpriteAnim_b", .offset = {-36, -36}}},
    {Boss4EnemyHeadSprite, {.prefix = "boss4HeadSpriteAnim_c", .offset = {-36, -36}}},
    {Boss3MouthSprite, {.prefix = "boss3MouthSpriteAnim_", .seconds = {0.1, 0.1, 0.1, 0.2, 0.2, 0.2, 0.2}}},
    {Boss3MouthSprite, {.prefix = "boss3MouthSpriteHurtAnim_a"}},
};

// These keep their clips in one group, so that their owners reach them as they do the slots of any enemy.
constexpr ClipRow kGroupedParts[] = {
    {LongNeckLadyHeadSprite, {.prefix = "longNeckLadyHeadSpriteAnim_", .offset = {16, 27}, .loops = true}},
    {Boss5EnemySprite,
     {.prefix = "boss5EnemySpriteStandAnim_", .seconds = framesOf(4, 0.1), .offset = {-12, -24}, .loops = true}},
    {Boss5EnemySprite,
     {.prefix = "boss5EnemySpriteLaughAnim_", .seconds = framesOf(4, 0.1), .offset = {-12, -24}, .loops = true}},
    {Boss5EnemySprite,
     {.prefix = "boss5EnemySpriteShootAnim_", .seconds = {0.075, 0.075}, .offset = {-12, -24}, .loops = true}},
    {Boss5EnemySprite, {.prefix = "boss5EnemySpriteDefeatAnim_a", .offset = {-12, -24}}},
    {Boss3EnemyBodySprite, {.prefix = "boss3EnemyEmergeSpriteAnim_", .seconds = {0.4, 0.3, 0.2, 0.2, 0.2}}},
    {Boss3EnemyBodySprite, {.prefix = "boss3EnemyStandSpriteAnim_", .seconds = {0.075}}},
    {Boss3EnemyBodySprite, {.prefix = "boss1EyeSpriteHurtAnim_a", .loops = true}},
    {Boss3EnemyBodySprite, {.prefix = "boss1EyeSpriteLookAnim_", .seconds = {0.075, 0.075, 0.4, 0.075, 0.075, 0.4}}},
    {Boss3EnemyBodySprite, {.prefix = "boss1EyeSpriteDefeatAnim_a"}},
};

}  // namespace

bool buildEnemyPartSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // hasRows must be asked before addGroup, which changes the sprite: without the test, a plain
    // part or a kind of another family would be left with an empty group.
    if (hasRows(kGroupedParts, kind)) return addRows(addGroup(sprite), kind, variant, kGroupedParts);
    return addRows(sprite, kind, variant, kPlainParts);
}
