#pragma once

#include "levels/blocks/Block.h"

/// A block that lights up beside another star. `BlocksManager` makes all stars vanish once they touch each other.
class StarBlock : public Block {
public:
    static constexpr State IS_BONUS_STATE{"IS_BONUS_STATE"};

    StarBlock(Level& owner, const BlockPlacement& placement);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Starts to vanish.
    void setBonus();
    /// Switches it off for good.
    void disableBonus() { IS_DISABLED = true; }
    /// Marks its tile as a star's, if it rests there.
    void setStarValue();
    /// Lit in its last update, and not pushed off since.
    bool isHighlighted() const { return contacts > 0 && isIdle(); }

    int contacts = 0;  ///< Neighbouring tiles marked as a star's, as of its last update.

private:
    void bonusAnimation();
    void lookForNeighbours();

    bool IS_DISABLED = false;
};
