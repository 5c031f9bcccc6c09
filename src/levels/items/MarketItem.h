#pragma once

#include "levels/items/Item.h"

namespace platform {
class Body;
}

/// A market stall's slot: touching it swaps the power-up that the hero holds for the one on offer.
class MarketItem : public Item {
public:
    static constexpr State IS_SWAPPED_STATE{"IS_SWAPPED_STATE"};
    static constexpr State IS_OPEN_CHEST_REQUEST_STATE{"IS_OPEN_CHEST_REQUEST_STATE"};

    MarketItem(Level& owner, double x, double y, int slotIndex, bool inChest = false);
    ~MarketItem() override;

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void checkEntitiesCollision() override;
    /// A stall lasts as long as the level.
    void setDisappear() override {}
    /// A closed chest rattles and springs open.
    void openChestRequest();

    int SLOT_INDEX;
    int ITEM_INDEX;  ///< The power-up on offer; 0 in an empty slot.
    bool IS_CHEST_ITEM;

private:
    void defineStates();
    void closeInChest();
    void markTile(int value, int specialValue);
    void standingAnimation();
    void collectedAnimation() override;
    void glitter();
    void rattle();
    void openChest();

    std::unique_ptr<GameSprite> chestSprite;
    std::unique_ptr<platform::Body> body;
    int glitter_var_1 = 0;          ///< Frames until the next gleam.
    std::size_t glitter_var_2 = 0;  ///< Which pause comes next.
    double gold_sin_1;              ///< The phase of the gleam.
};
