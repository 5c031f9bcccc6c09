/*
 * Opens a balloon on the shop keeper when the hero stops on the tile, and ends it when the hero
 * moves off or the keeper may no longer speak. postInit() looks up the nearest market item and the
 * keeper once, so both must exist by then. After that, checkEntitiesCollision() switches between
 * waiting and showing through the colliding flag.
 */
#include "levels/collisions/InfoCollision.h"

#include "StringsManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/npcs/NPCsManager.h"
#include "entities/npcs/ShopNPC.h"
#include "interfaces/Hud.h"
#include "interfaces/dialogs/Dialog.h"
#include "interfaces/dialogs/DialogsManager.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "levels/items/ItemsManager.h"
#include "levels/items/MarketItem.h"
#include "sprites/SpriteKind.h"

namespace {
constexpr double kFidgetDistance = 5;  // The hero may shift this far without closing the balloon.
}

InfoCollision::InfoCollision(Level& owner, double x, double y) : Collision(owner, x, y) {
    layOn(*Utils::world, SpriteKind::InfoTileCollisionSprite);
}

void InfoCollision::postInit() {
    findNearestItem();
    findShopKeeper();
}

void InfoCollision::checkEntitiesCollision() {
    // The exchange stands first so that it clears a request in every call, even while the tile is
    // idle. A request that arrives when the hero is not standing still on the tile is therefore
    // dropped, not kept for later.
    if (std::exchange(REFRESH_BALLOON_FLAG, false) || !colliding) {
        if (!isHeroWaiting()) return;
        heroPosition = {level.hero->xPos, level.hero->yPos};
        // Set even if no balloon follows: at an empty slot the tile then rests until the hero has
        // moved away.
        colliding = true;
        describeItem();
    } else if (hasHeroLeft() || !canShopKeeperSpeak()) {
        colliding = false;
        if (dialog) dialog->endRendering();
    }
}

void InfoCollision::findNearestItem() {
    const auto distanceTo = [this](const MarketItem& slot) { return std::hypot(slot.xPos - xPos, slot.yPos - yPos); };
    for (const auto& candidate : level.itemsManager->items) {
        const auto* slot = dynamic_cast<const MarketItem*>(candidate.get());
        if (slot && (!item || distanceTo(*slot) < distanceTo(*item))) item = slot;
    }
}

void InfoCollision::findShopKeeper() {
    for (const auto& villager : level.npcsManager->npcs) {
        if (auto* keeper = dynamic_cast<ShopNPC*>(villager.get())) shopNPC = keeper;
    }
}

bool InfoCollision::isHeroWaiting() const {
    return level.hero->isIn(Hero::IS_STANDING_STATE) && level.camera->isCenteredOnMap() && isHeroOnTile();
}

bool InfoCollision::hasHeroLeft() const {
    // Each axis is tested by itself, so a shift of 5 on both keeps the balloon and a shift of 6 on
    // one ends it.
    return std::abs(level.hero->xPos - heroPosition.x) > kFidgetDistance ||
           std::abs(level.hero->yPos - heroPosition.y) > kFidgetDistance;
}

bool InfoCollision::canShopKeeperSpeak() const {
    return shopNPC && shopNPC->ALLOW_DIALOG;
}

void InfoCollision::describeItem() {
    if (!canShopKeeperSpeak() || !item) return;
    if (!item->IS_CHEST_ITEM && item->ITEM_INDEX <= 0) return;  // An empty slot.
    const std::string key = item->IS_CHEST_ITEM ? "shop_rare" : "item_description_" + std::to_string(item->ITEM_INDEX);
    dialog = level.hud->dialogsManager.createBalloonOn(StringsManager::GetString(key), *shopNPC);
}
