#pragma once

#include "entities/enemies/WatchfulEnemy.h"
#include "platform/display/Image.h"
#include "sprites/enemies/LongNeckLadyHeadSprite.h"

/// Chases the hero tile by tile once she has seen it. When she has lost it, she stretches her neck to find it again.
class LongNeckLadyEnemy : public WatchfulEnemy {
public:
    static constexpr State IS_PEEKING_START_STATE{"IS_PEEKING_START_STATE"};
    static constexpr State IS_PEEKING_STATE{"IS_PEEKING_STATE"};
    static constexpr State IS_PEEKING_END_STATE{"IS_PEEKING_END_STATE"};

    LongNeckLadyEnemy(Level& owner, double x, double y, int direction);

    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void runState() override;
    void walk() override;

    void startChase();
    void chase();
    void steerTowardHero();

    GameMovieClip& headClip() const;
    void peekingStartAnimation();
    void peekingAnimation();
    void peekingEndAnimation();
    void lookAround();
    void lowerHead();

    LongNeckLadyHeadSprite headSprite;
    platform::Image neckImage;
    bool IS_CHASING_HERO = false;
    int chase_hero_counter = 0;
    Step lastChaseTile{0, 0};  ///< Where she last steered.
};
