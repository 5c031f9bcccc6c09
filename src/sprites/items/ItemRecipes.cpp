/*
 * Describes the standing clips of the items, a row for each kind, and hands the table to addRows.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// The page and the coin share a rhythm: 0.1 and twice 0.075, so 0.25 seconds for a pass.
constexpr ClipRow kItems[] = {
    {ChestItemSprite, {.prefix = "chestItemStandAnim_", .offset = {0, -8}}},
    {MarketItemSprite, {.prefix = "marketItemSpriteAnim_", .offset = {0, -2}}},
    {PageItemSprite, {.prefix = "pageItemSpriteStandAnim_", .seconds = {0.1, 0.075, 0.075}, .offset = {0, -4}}},
    {CoinItemSprite, {.prefix = "coinItemSpriteStandAnim_", .seconds = {0.1, 0.075, 0.075}, .offset = {0, -4}}},
};

}  // namespace

bool buildItemSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    return addRows(sprite, kind, variant, kItems);
}
