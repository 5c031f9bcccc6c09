#pragma once

#include "entities/Entity.h"

/// Something to pick up. It drops in with two bounces, shines now and then, and is collected by the hero or by a
/// block that the hero pushes over it.
class Item : public Entity {
public:
    static constexpr State IS_APPEARING_STATE{"IS_APPEARING_STATE"};
    static constexpr State IS_STANDING_STATE{"IS_STANDING_STATE"};
    static constexpr State IS_COLLECTED_STATE{"IS_COLLECTED_STATE"};
    static constexpr State IS_DISAPPEARING_STATE{"IS_DISAPPEARING_STATE"};
    static constexpr State IS_DEAD_STATE{"IS_DEAD_STATE"};

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    bool isInsideInnerScreen() const override;

    /// Lets the hero pick it up.
    virtual void checkEntitiesCollision();
    bool blockToItemCollisionDetection(const Entity& block) const;
    void blockToItemCollision(const Entity& block);
    void collected();
    bool isCollected() const;

    /// Makes it drop in again.
    void resetDisappearCounter();
    /// Makes it blink for three seconds and vanish.
    virtual void setDisappear();
    /// Cuts the blinking short.
    void setLevelCompleteCounter();

protected:
    static constexpr Action END_ACTION{"END_ACTION"};
    static constexpr Action COLLECTED_ACTION{"COLLECTED_ACTION"};

    Item(Level& owner, double x, double y);

    /// Gives it a picture and a shadow, and starts the life of a loose item.
    void dropIn(std::unique_ptr<GameSprite> picture);
    /// Hands the player what it is worth.
    virtual void collectedAnimation() = 0;
    /// The sparkles and the sound of a pick-up.
    void sparkle();
    bool isTouchedByHero() const;

private:
    void defineStates();
    void pickUp();
    void appearingAnimation();
    void bounce();
    void shine();
    void blink();
    void vanishUnderSolidTile();

    int disappear_counter_1 = 0;
    bool FIRST_BOUNCE = false;
    double zPos = 0;  ///< The picture's height; negative is up.
    double zVel = 0;
};
