#include <gtest/gtest.h>

#include <string>

#include "Utils.h"
#include "solver/Rehearsal.h"
#include "states/LevelState.h"

namespace {

constexpr int kLevels = (Utils::MAX_WORLD + 1) * GameSlot::LEVELS_PER_WORLD;

struct LevelNumber {
    int world;  ///< From 1.
    int number;
};

LevelNumber levelNumber(int index) {
    return {index / GameSlot::LEVELS_PER_WORLD + 1, index % GameSlot::LEVELS_PER_WORLD + 1};
}

/// Each of the game's levels, won by finger in a new game in exactly the fewest steps that its map promises. The map
/// comes the way the level screen loads it, so a map that is missing or unreadable fails here too.
class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsWonByItsSolutionInItsSteps) {
    const auto [world, number] = levelNumber(GetParam());
    const solver::LevelMap level{LevelState::getLevelMap(world - 1, number), world, number};
    const auto& properties = level.map.properties;
    ASSERT_TRUE(properties.contains("steps") && properties.contains("solution")) << level.map.source;

    const solver::Rehearsal rehearsal = solver::rehearse(level, properties.at("solution"));
    EXPECT_TRUE(rehearsal.won) << rehearsal.failure;
    EXPECT_EQ(rehearsal.steps, std::stoi(properties.at("steps")));
}

std::string mapName(const testing::TestParamInfo<int>& info) {
    const LevelNumber level = levelNumber(info.param);
    return "Map" + std::to_string(level.world) + "_" + std::to_string(level.number);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(0, kLevels), mapName);

}  // namespace
