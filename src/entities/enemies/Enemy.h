#pragma once

#include <span>

#include "entities/BrainEntity.h"
#include "platform/display/DisplayObject.h"

class Block;
class Bullet;
class Hero;

/// What every enemy has: energy, a box that hurts the hero, and four ways out of play (hurt, squished, defeated, dead).
/// Blocks, bullets, the hero and grid collision deal with enemies through this class alone.
class Enemy : public BrainEntity {
public:
    static constexpr State IS_STANDING_STATE{"IS_STANDING_STATE"};
    static constexpr State IS_HURT_STATE{"IS_HURT_STATE"};
    static constexpr State IS_SQUISHED_STATE{"IS_SQUISHED_STATE"};
    static constexpr State IS_DEFEATED_STATE{"IS_DEFEATED_STATE"};
    static constexpr State IS_DEAD_STATE{"IS_DEAD_STATE"};
    static constexpr Action END_ACTION{"END_ACTION"};

    Enemy(Level& owner, double x, double y, int direction);

    void update() override;
    void defeated() override;
    void blockWentOutside() override { dead = true; }
    /// Every neighbouring tile is closed or holds spikes.
    bool isStuck(bool innerOnly = false) const override { return isWalledIn(1, innerOnly); }

    bool isIn(State state) const { return stateMachine.currentState == state; }
    virtual bool isBoss() const { return false; }
    platform::Rect getRedAABB() const { return placed(redAABB); }
    /// Special tile values that grid collision treats as walls for this enemy, on top of the usual ones.
    virtual std::span<const int> getWallCollisonTiles() const { return {}; }

    virtual bool blockToEnemyCollisionDetection(const Block& block) const;
    virtual void blockToEnemyCollision(Block& block);
    virtual bool bulletToEnemyCollisionDetection(const Bullet& bullet) const;
    virtual void bulletToEnemyCollision(const Bullet& bullet);
    virtual bool enemyToHeroCollisionDetection(const Hero& hero);

    virtual void setDead();
    void bombHurt();
    /// Makes the enemy flicker, harmless, for two seconds and then go.
    void setVanishing();
    /// Starts a boss's entrance.
    virtual void enterScreen() {}

    void setOppositeDirection() { changeDirection(getOppositeDirection()); }
    /// Gives the picture an ordinary place in the depth sort.
    void assignRandomName();
    /// Plays a sound only if the enemy is well inside the view.
    void playSoundInView(std::string_view sound) const;

    double energy = 2;
    platform::Rect redAABB{6, 2, 12, 12};  ///< Hurts the hero; relative to the position.
    bool IS_MINION = true;                 ///< Only minions are removed outside the level's outer area.
    bool IS_ALLOWED_TO_EXIT_INNER_AREA = true;
    bool IS_ALLOWED_TO_ENTER_WATER = false;

protected:
    static constexpr platform::ColorFilter kRedFlash{.brightness = 1, .tint = 0xFF0000};

    virtual void hurtAnimation();
    virtual void squishedAnimation();
    virtual void defeatedAnimation();
    virtual void deadAnimation();

    /// While this holds the enemy cannot hurt the hero.
    virtual bool isHarmless() const { return isOutOfReach(); }
    /// While this holds blocks and bullets pass the enemy.
    virtual bool isOutOfReach() const { return false; }

    int getTilesDifferenceFromHero() const;
    /// The hero stands in line ahead, at most `range` + 1 tiles away, and no solid tile hides it.
    bool isLookingAtHero(int range = 2) const { return canSeeHeroToward(DIRECTION, range); }
    bool canSeeHeroToward(int direction, int range) const;
    /// The same, whatever lies between.
    bool isHeroInLine(int direction, int range) const;
    bool isHeroInsideInnerArea() const;
    /// The tile is free and holds no spikes.
    bool isOpenGround(int ahead, int toDx, bool innerOnly) const;
    bool isWalledIn(int distance, bool innerOnly) const;
    /// Turns along the axis on which the hero is further away; ties go to the vertical.
    void faceHero(int whenOnTopOfIt);
    /// Counts one frame of a flight in `counter_1`. After a second it faces the hero at the next tile and answers true.
    bool reAimInFlight();
    bool isAlignedAlongFacing() const;

    void resetCounters() { counter_1 = counter_2 = counter_3 = 0; }
    void toggleVisibility();
    /// A name for the depth sort that puts `picture` among the other enemies; its last part is below `randomBelow`.
    void assignRandomNameTo(platform::DisplayObject& picture, double randomBelow = 1000) const;

    int tint_counter = 0;  ///< Frames left of the red flash.

private:
    bool isOutOfPlay() const;
    void blinkOut();
    void showPoints();
    void vanish();
    void fadeTint();
    void leaveIfOutside();

    bool IS_VANISHING = false;
    int vanish_counter_1 = 0;
};
