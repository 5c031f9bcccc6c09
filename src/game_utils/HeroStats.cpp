/*
 * Copies a hero's ratings out of a constant table by index.
 */
#include "game_utils/HeroStats.h"

#include <array>
#include <utility>

namespace {

// A row fills the fields in order: index 6 gives health 5, speed 1 and luck 2.
constexpr std::array<HeroStats, 25> kStats{{
    {3, 2, 3}, {3, 3, 2}, {2, 3, 3}, {2, 3, 4}, {3, 1, 4}, {4, 1, 3}, {5, 1, 2}, {2, 2, 4}, {4, 2, 3},
    {1, 4, 4}, {3, 4, 2}, {3, 3, 3}, {4, 3, 2}, {2, 2, 2}, {5, 3, 2}, {5, 2, 3}, {3, 5, 2}, {3, 2, 5},
    {1, 1, 5}, {1, 5, 1}, {3, 1, 3}, {2, 1, 4}, {2, 5, 2}, {4, 2, 4}, {3, 3, 3},
}};

}  // namespace

HeroStats HeroStats::GetHeroStats(int id) {
    return id >= 0 && std::cmp_less(id, kStats.size()) ? kStats[id] : HeroStats{};
}
