/*
 * Opens the first level, world and skin for a new player and adds up a world's best step counts.
 */
#include "game_utils/GameSlot.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "game_utils/Numbers.h"

GameSlot::GameSlot(platform::Date now) : gameDate1(platform::fromLocalTime({1986, 12, 19, 1, 20})), gameDate2(now) {
    levelTime.fill(-1);
    levelUnlocked[0] = 1;
    levelSeqUnlocked[0] = 1;
    heroUnlocked[0] = 1;
    gameVariables[VARIABLE_CUTSCENE_INDEX] = 1;  // The first world is open from the start, and needs no reveal.
}

std::optional<int> GameSlot::bestStepsOfWorld(int world) const {
    const auto records = std::span(levelTime).subspan(levelIndex(world, 1), LEVELS_PER_WORLD);
    // One level still at -1 makes the minimum negative, so an unfinished world gives no sum.
    if (std::ranges::min(records) < 0) return std::nullopt;
    return toInt(std::accumulate(records.begin(), records.end(), 0.0));
}
