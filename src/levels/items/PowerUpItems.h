#pragma once

/// The ids of the power-ups that the hero can hold, in three families with common and rare members. 0 is none.
class PowerUpItems {
public:
    enum Id : int {
        ITEM_HEALTH_1 = 1,
        ITEM_HEALTH_2,
        ITEM_HEALTH_3,
        ITEM_HEALTH_4,
        ITEM_HEALTH_5,
        ITEM_HEALTH_6,
        ITEM_HEALTH_7,
        ITEM_HEALTH_8,
        ITEM_HEALTH_9,
        ITEM_HEALTH_10 = 11,
        ITEM_HEALTH_11,
        ITEM_HEALTH_12,
        ITEM_HEALTH_13,
        ITEM_HEALTH_14,
        ITEM_HEALTH_15,
        ITEM_HEALTH_16,

        ITEM_ATTACK_1 = 19,
        ITEM_ATTACK_2 = 18,
        ITEM_ATTACK_3 = 24,
        ITEM_ATTACK_4 = 20,  ///< 4 to 6 slow the enemies down.
        ITEM_ATTACK_5 = 25,
        ITEM_ATTACK_6 = 23,
        ITEM_ATTACK_7 = 28,  ///< 7 to 9 weaken the bosses.
        ITEM_ATTACK_8 = 33,
        ITEM_ATTACK_9 = 34,
        ITEM_ATTACK_10 = 22,
        ITEM_ATTACK_11 = 26,
        ITEM_ATTACK_12 = 27,
        ITEM_ATTACK_13 = 35,
        ITEM_ATTACK_14 = 36,
        ITEM_ATTACK_15 = 37,
        ITEM_ATTACK_16 = 38,
        ITEM_ATTACK_17 = 39,
        ITEM_ATTACK_18 = 40,

        ITEM_LUCK_STATS_1 = 30,  ///< 1 to 3 speed the hero up.
        ITEM_LUCK_STATS_2 = 31,
        ITEM_LUCK_STATS_3 = 32,
        ITEM_LUCK_STATS_4 = 44,  ///< Water does not slow the hero.
        ITEM_LUCK_STATS_5 = 45,  ///< Ice is not slippery.
        ITEM_LUCK_STATS_6 = 46,  ///< Spikes in the floor do not hurt.
        ITEM_LUCK_STATS_7 = 47,  ///< Fire does not hurt.
        ITEM_LUCK_STATS_8 = 41,
        ITEM_LUCK_STATS_9 = 42,
        ITEM_LUCK_STATS_10 = 43,
        ITEM_LUCK_STATS_11 = 50,
        ITEM_LUCK_STATS_12 = 51,
        ITEM_LUCK_STATS_13 = 52,
        ITEM_LUCK_STATS_14 = 48,  ///< 14 and 15 put more coins into pots.
        ITEM_LUCK_STATS_15 = 49,
        ITEM_LUCK_STATS_16 = 53,  ///< 16 to 18 raise the hero's luck.
        ITEM_LUCK_STATS_17 = 54,
        ITEM_LUCK_STATS_18 = 55,
    };

    static int GetRandomHealthItem(bool rare = false);
    static int GetRandomAttackItem(bool rare = false);
    static int GetRandomLuckyItem(bool rare = false);
    static bool IsRare(int id);
};
