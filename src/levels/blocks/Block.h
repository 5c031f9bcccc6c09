#pragma once

#include <vector>

#include "entities/Entity.h"
#include "levels/blocks/BlockBodies.h"
#include "levels/blocks/BlockPlacement.h"
#include "platform/Handle.h"

class BrainEntity;

/// An obstacle that fills one tile. At rest it marks its tile in the grid and stops the hero with its bodies; while a
/// push moves it, it does neither.
///
/// Crates, weights, pairs and most scenery are plain `Block`s that differ only in their rows of BlockTable and
/// BlockLook. Ask for a kind with `is(BlockKind::FoodBlock)`.
class Block : public Entity {
public:
    static constexpr State IS_IDLE_STATE{"IS_IDLE_STATE"};
    static constexpr State IS_MOVING_STATE{"IS_MOVING_STATE"};
    static constexpr State IS_DISAPPEARING_STATE{"IS_DISAPPEARING_STATE"};
    static constexpr State IS_CRUSHING_STATE{"IS_CRUSHING_STATE"};
    static constexpr State IS_DESTROYED_STATE{"IS_DESTROYED_STATE"};

    Block(Level& owner, const BlockPlacement& placement);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    /// The level shakes.
    virtual void shake() {}

    bool is(BlockKind wanted) const { return type.kind == wanted; }
    bool isIdle() const { return stateMachine.is(IS_IDLE_STATE); }
    bool isMoving() const { return stateMachine.is(IS_MOVING_STATE); }

    /// Starts to follow `pusher` at a whole number of tiles along its facing.
    void pushIt(Entity& pusher);
    void updatePush();
    /// Comes to rest where the pusher stands, plus that distance.
    void endPush(int code = 0) override;
    /// False for a one-axis block while the hero faces across its axis.
    bool canBePushed() const;
    /// The other half of a two-tile block, if it is there.
    Block* getOtherBlock() const;
    bool isAnotherBlockNextToPushingDirection() const;
    void smallJump();

    /// A resting block blinks and is gone; with `insta` it is gone on its next update.
    void setDisappear(bool insta = false);
    /// Smashes a resting block. Only the breakable kinds go on to fall apart.
    void crush();
    /// Knocks a moving block out of its push.
    void destroyImpactCollision();
    /// Stops a moving block with a bang, which defeats what it carries.
    void wallCollision() override;
    /// Removes a block that has left the level, along with what it carries.
    void boundariesCheck();
    /// Moves back to where it was built.
    void reset();

    bool allowBlockToEntitiesCollisionDetection() const { return isMoving(); }
    bool allowBlockToItemCollisionDetection() const { return isMoving() && IS_PUSHED_BY_HERO; }
    /// Carries an entity that it has run over.
    void assignSquishedEntity(BrainEntity& entity);

    const BlockType type;
    const BlockTraits traits;
    bool IS_PUSHABLE = traits.pushable;
    bool IS_DESTRUCTIBLE = traits.breakable;
    const int WEIGHT = traits.weight;
    const bool IS_LARGER_BLOCK = traits.otherHalf.has_value();
    int destroy_time = -1;  ///< When positive, the resting updates left until it disappears.

protected:
    static constexpr Action END_ACTION{"END_ACTION"};

    virtual void crushingAnimation();
    virtual void destroyedAnimation();

    /// Shows one of the sprite's clips and plays it from the start.
    void playChild(int child);
    void markTile(int value, int specialValue);
    void placeMainBody();

    BlockBodies bodies;

private:
    Block(Level& owner, const BlockPlacement& placement, const BlockTraits& traitsOfType);

    void defineStates();
    void dress(const BlockPlacement& placement);
    void markExtraTiles(bool flipped);

    void idleAnimation();
    void movingAnimation();
    void disappearingAnimation();

    void updateIdle();
    void updateDisappearing();
    void updateHop();
    void updateSquishedEntitiesPositions();
    void purgeSquishedEntities();
    bool isNextToSolidTile(int direction) const;
    platform::Point bodyCentre() const;

    Entity* pushingEntity = nullptr;
    double push_offset = 0;  ///< From the pusher, along the push.
    bool IS_PUSHED_BY_HERO = false;
    bool insta_disappear = false;
    bool knockedOut = false;  ///< It never came to rest where it lies, so it has no mark to clear.
    double zVel = 0;
    std::vector<platform::Handle<BrainEntity>> squishedEntities;
};
