#pragma once

/// The hero's ratings, each from 1 to 5.
struct HeroStats {
    int health = 0;
    int speed = 0;
    int luck = 0;

    /// The ratings for a page of the world selector. An index outside the table gives zeros.
    static HeroStats GetHeroStats(int id);
};
