/*
 * Draws a random power-up id from one of six fixed lists, a common and a rare one for each family.
 */
#include "levels/items/PowerUpItems.h"

#include <algorithm>
#include <array>
#include <span>

#include "Utils.h"

namespace {

// An id can be drawn only if it stands in a list. Keep it out of the rare lists if it is common,
// as IsRare looks at those alone.
constexpr std::array kCommonHealth{1, 3, 4, 6, 8, 12, 13, 14, 15};
constexpr std::array kRareHealth{5, 17, 2, 7, 16, 9, 11};
constexpr std::array kCommonAttack{19, 18, 20, 25, 28, 33, 22, 26, 35, 36, 38, 39};
constexpr std::array kRareAttack{24, 23, 34, 27, 37, 40};
constexpr std::array kCommonLuck{30, 31, 41, 42, 50, 51, 48, 53, 54};
constexpr std::array kRareLuck{32, 44, 45, 46, 47, 43, 52, 49, 55};

using Ids = std::span<const int>;

int pickFrom(Ids ids) {
    return ids[Utils::RandomIndex(ids.size())];
}

bool isIn(Ids ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

int PowerUpItems::GetRandomHealthItem(bool rare) {
    return rare ? pickFrom(kRareHealth) : pickFrom(kCommonHealth);
}

int PowerUpItems::GetRandomAttackItem(bool rare) {
    return rare ? pickFrom(kRareAttack) : pickFrom(kCommonAttack);
}

int PowerUpItems::GetRandomLuckyItem(bool rare) {
    return rare ? pickFrom(kRareLuck) : pickFrom(kCommonLuck);
}

// An id outside the rare lists gives false, and so does 0 for an empty slot.
bool PowerUpItems::IsRare(int id) {
    return isIn(kRareAttack, id) || isIn(kRareHealth, id) || isIn(kRareLuck, id);
}
