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
    {"skin_1", "Snorvel no. 2"},
    {"skin_2", "Snorvel no. 3"},
    {"skin_3", "Snorvel no. 4"},
    {"skin_4", "Snorvel no. 5"},
    {"skin_5", "Snorvel no. 6"},
    {"skin_6", "Snorvel no. 7"},
    {"skin_7", "Snorvel no. 8"},
    {"skin_8", "Snorvel no. 9"},
    {"skin_9", "Snorvel no. 10"},
    {"skin_10", "Snorvel no. 11"},
}};
