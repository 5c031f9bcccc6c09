#pragma once

#include "levels/items/Item.h"

/// A coin for the prize machine. It is banked only if the level is won.
class CoinItem : public Item {
public:
    CoinItem(Level& owner, double x, double y);

private:
    void collectedAnimation() override;
};
