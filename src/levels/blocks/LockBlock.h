#pragma once

#include "levels/blocks/Block.h"

/// The lock door. It stands open while every key plate is pressed, and never closes on the hero or a pushable block.
class LockBlock : public Block {
public:
    static constexpr State IS_CLOSED_STATE{"IS_CLOSED_STATE"};
    static constexpr State IS_OPENING_STATE{"IS_OPENING_STATE"};
    static constexpr State IS_OPEN_STATE{"IS_OPEN_STATE"};

    LockBlock(Level& owner, const BlockPlacement& placement);
    ~LockBlock() override;

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Every plate reports in every frame, after the door's update: pressed with `setOpen`, released with `setClose`.
    void setOpen();
    void setClose();

private:
    void closedAnimation();
    void openingAnimation();
    void openAnimation();
    bool isInDoorway(const Entity& entity) const;

    int KEYS_AMOUNT = 0;          ///< Plates reported pressed so far in this frame.
    bool closeSoundFlag = false;  ///< The door starts closed without a sound.
    std::unique_ptr<platform::Image> backImage;
};
