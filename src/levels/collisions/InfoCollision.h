#pragma once

#include "levels/collisions/Collision.h"
#include "platform/Handle.h"

class Dialog;
class MarketItem;
class ShopNPC;

/// The tile in front of a market slot. While the hero stands still on it, the shop keeper describes what is on offer.
class InfoCollision : public Collision {
public:
    InfoCollision(Level& owner, double x, double y);

    void postInit() override;
    void checkEntitiesCollision() override;
    /// Has the offer described again without the hero stepping away.
    void refreshBalloon() { REFRESH_BALLOON_FLAG = true; }

private:
    void findNearestItem();
    void findShopKeeper();
    bool isHeroWaiting() const;
    bool hasHeroLeft() const;
    bool canShopKeeperSpeak() const;
    void describeItem();

    const ShopNPC* shopNPC = nullptr;  ///< Villagers last as long as the level.
    platform::Handle<const MarketItem> item;
    platform::Handle<Dialog> dialog;
    platform::Point heroPosition;  ///< Where the hero stood when the tile reacted.
    bool colliding = false;
    bool REFRESH_BALLOON_FLAG = false;
};
