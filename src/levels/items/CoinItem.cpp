/*
 * Pays ten points and one coin when the item enters its collected state, so that state must be
 * entered only once.
 */
#include "levels/items/CoinItem.h"

#include "Utils.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kPoints = 10;

}  // namespace

CoinItem::CoinItem(Level& owner, double x, double y) : Item(owner, x, y) {
    kind = "CoinItem";
    dropIn(makeSprite(SpriteKind::CoinItemSprite));
}

void CoinItem::collectedAnimation() {
    sparkle();
    Utils::AddPoints(kPoints);
    Utils::AddCoins(1);
}
