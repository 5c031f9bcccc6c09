#pragma once

#include <array>
#include <optional>

#include "platform/runtime/Clock.h"

/// Everything the game remembers about a player's progress. The field names are the keys of the save file.
struct GameSlot {
    /// A new player's slot, made at the given moment.
    explicit GameSlot(platform::Date now = 0);

    /// The entry of a level in `levelUnlocked` and `levelTime`. Worlds count from 0, levels from 1.
    static constexpr int levelIndex(int world, int level) { return world * LEVELS_PER_WORLD + level - 1; }

    /// The sum of a world's best step counts, once every level of it has been won.
    std::optional<int> bestStepsOfWorld(int world) const;

    bool operator==(const GameSlot&) const = default;

    std::array<int, 300> levelUnlocked{};
    std::array<int, 300> levelSeqUnlocked{};  ///< By world.
    std::array<int, 300> heroUnlocked{};      ///< By skin.
    std::array<int, 300> levelTime{};         ///< The fewest steps of each level; -1 until it has been won.
    std::array<int, 300> levelItems{};
    std::array<int, 128> gameVariables{};    ///< By the constants below.
    std::array<int, 128> playerInventory{};  ///< By the item kinds of LevelItems.
    platform::Date gameDate1;                ///< When the cross-promotion rotation last started over.
    platform::Date gameDate2;                ///< When the slot was made.

    static constexpr int LEVELS_PER_WORLD = 20;

    // Entries of gameVariables. Saves hold them by number, so the numbers never change.
    static constexpr int VARIABLE_ROOMS_CHANGED = 1;
    static constexpr int VARIABLE_HURRY_UP_APPEARED = 5;
    static constexpr int VARIABLE_PLAYER_MAX_LIVES = 9;
    static constexpr int VARIABLE_PLAYER_ITEM_INDEX = 10;
    static constexpr int VARIABLE_MARKET_ITEM_0 = 11;
    static constexpr int VARIABLE_MARKET_ITEM_1 = 12;
    static constexpr int VARIABLE_MARKET_ITEM_2 = 13;
    static constexpr int VARIABLE_LEVELS_COMPLETED = 15;  ///< Wins since the last coin; drives the chance of the next.
    static constexpr int VARIABLE_SKILL_POWER = 17;
    static constexpr int VARIABLE_SKILL_SPEED = 18;
    static constexpr int VARIABLE_SKILL_MAGIC = 19;
    static constexpr int VARIABLE_MAGIC_LEVEL = 20;
    static constexpr int VARIABLE_SKILL_LEVEL = 21;
    static constexpr int VARIABLE_SKILL_EXP = 22;
    static constexpr int VARIABLE_GACHA_TOTAL_AMOUNT = 23;
    static constexpr int VARIABLE_GACHA_1 = 24;  ///< Draws that gave skin 0; the other skins follow.
    static constexpr int VARIABLE_GACHA_15 = 38;
    static constexpr int VARIABLE_HURRY_UP_TIME = 40;
    static constexpr int VARIABLE_PLAYER_LIVES = 41;
    static constexpr int VARIABLE_PLAYER_POINTS = 42;
    static constexpr int VARIABLE_DEATHS_SAME_LEVEL = 43;
    static constexpr int VARIABLE_LEVEL_COMPLETE_WITHOUT_DYING = 44;
    static constexpr int VARIABLE_BOMB_BLOCKS_SPAWN = 45;
    static constexpr int VARIABLE_GOOGLE_SIGN_IN = 47;
    static constexpr int VARIABLE_NUMBER_OF_PLAYS = 51;
    static constexpr int VARIABLE_HERO_SKIN = 52;  ///< The skin that is worn.
    static constexpr int VARIABLE_CONTINUE_OLD_GAME = 53;
    static constexpr int VARIABLE_HERO_INDEX = 54;  ///< The world selector's page; picks the hero's stats.
    static constexpr int VARIABLE_WORLD = 55;       ///< From 0.
    static constexpr int VARIABLE_CONTROL_TYPE = 56;
    static constexpr int VARIABLE_WIZARDS_GAME_COMPLETE = 57;
    static constexpr int VARIABLE_TUTORIAL = 58;
    static constexpr int VARIABLE_GAME_SESSIONS = 60;  ///< Starts of the application.
    static constexpr int VARIABLE_FREQ_CROSS_PROMOTION = 62;
    static constexpr int VARIABLE_CROSS_PROMOTION_SLOT = 63;
    static constexpr int VARIABLE_CUTSCENE_INDEX = 69;  ///< Bit w: world w has been revealed.
    static constexpr int LEVEL_UPS = 70;
    static constexpr int VARIABLE_PAGE_SPAWN = 90;
};
