#pragma once

#include "entities/Hero.h"

/// The hero, wearing the skin that the player has chosen.
class MaleSnorvelHero : public Hero {
public:
    MaleSnorvelHero(Level& owner, double x, double y, int direction);

private:
    static std::unique_ptr<GameSprite> getHeroSprite();
};
