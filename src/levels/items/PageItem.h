#pragma once

#include "levels/items/Item.h"

/// A random page of the book. Finding one is stored at once, whether or not the level is won.
class PageItem : public Item {
public:
    PageItem(Level& owner, double x, double y);

    const int PAGE_INDEX;

private:
    void collectedAnimation() override;
};
