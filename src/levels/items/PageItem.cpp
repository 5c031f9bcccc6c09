/*
 * Drops in a page picked at random when it is built, and pays points and records the page when it
 * is collected.
 */
#include "levels/items/PageItem.h"

#include "Utils.h"
#include "game_utils/SaveManager.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kPoints = 50;

}  // namespace

PageItem::PageItem(Level& owner, double x, double y)
    : Item(owner, x, y), PAGE_INDEX(Utils::RandomIndex(Utils::BOOK_PAGES)) {
    kind = "PageItem";
    dropIn(makeSprite(SpriteKind::PageItemSprite));
}

void PageItem::collectedAnimation() {
    sparkle();
    Utils::AddPoints(kPoints);
    int& found = Utils::Slot.levelItems[static_cast<std::size_t>(PAGE_INDEX)];
    // A duplicate still earns the points, but skips the save.
    if (found > 0) return;
    found = 1;
    SaveManager::SavePages();
}
