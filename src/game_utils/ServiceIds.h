#pragma once

#include <array>

/// What the game registers with the game services.
struct ServiceId {
    const char* id;
    const char* title;
};

/// By world.
inline constexpr std::array<ServiceId, 4> kLeaderboards{{
    {"steps_world_1", "Lunch break"},
    {"steps_world_2", "Office snack"},
    {"steps_world_3", "Beach brunch"},
    {"steps_world_4", "Royal banquet"},
}};

/// For the hero skins 1 to 10.
inline constexpr std::array<ServiceId, 10> kAchievements{{
    {"skin_1", "Ribbon snorvel"},
    {"skin_2", "Whirly snorvel"},
    {"skin_3", "Daisy snorvel"},
    {"skin_4", "Top hat snorvel"},
    {"skin_5", "Pirate snorvel"},
    {"skin_6", "Chef snorvel"},
    {"skin_7", "Viking snorvel"},
    {"skin_8", "Party snorvel"},
    {"skin_9", "Sunhat snorvel"},
    {"skin_10", "Brutus"},
}};
