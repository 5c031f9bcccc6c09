#include <gtest/gtest.h>

#include <string>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"
#include "solver/Rehearsal.h"
#include "states/LevelState.h"

namespace {

constexpr int kLevels = (Utils::MAX_WORLD + 1) * GameSlot::LEVELS_PER_WORLD;
constexpr int kLongestIntroFrames = 600;
constexpr int kGraceFrames = 180;  // A player who stops to look at a new board is given three seconds.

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

    const std::string& solution = properties.at("solution");
    const int steps = std::stoi(properties.at("steps"));
    // A lesson is given only until the next level is open; without it the creatures start sooner.
    for (const bool nextOpen : {false, true}) {
        if (nextOpen && !solver::playsOtherwiseOnAReplay(level)) break;
        SCOPED_TRACE(nextOpen ? "with the next level open" : "on a first visit");
        const solver::Rehearsal rehearsal = solver::rehearse(level, solution, solver::kDefaultSeed, nextOpen);
        EXPECT_TRUE(rehearsal.won) << rehearsal.failure;
        EXPECT_EQ(rehearsal.steps, steps);
        EXPECT_EQ(rehearsal.outOfView, "") << "the hero waits out of the picture";
    }
    // A new player's timing is loose.
    EXPECT_EQ(solver::unforgivingRest(level, solution, steps, 1), "");
}

TEST_P(EveryLevel, SparesAHeroWhoStandsStillAtFirst) {
    const auto [world, number] = levelNumber(GetParam());
    Session session;
    enterLevel(session, world, number);
    const Level& level = *currentLevel(session);
    for (int frame = 0; !level.isPlaying(); ++frame) {
        // A lesson's intro lasts until the player has moved, and its creatures wait for it to end.
        if (frame == kLongestIntroFrames) GTEST_SKIP() << "a lesson, whose creatures wait for the player";
        session.wait(1);
    }
    for (int frame = 0; frame < kGraceFrames; ++frame) {
        session.wait(1);
        ASSERT_FALSE(level.hero->isIn(Hero::IS_HURT_STATE)) << "hurt on frame " << frame << " of play";
    }
}

std::string mapName(const testing::TestParamInfo<int>& info) {
    const LevelNumber level = levelNumber(info.param);
    return "Map" + std::to_string(level.world) + "_" + std::to_string(level.number);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(0, kLevels), mapName);

}  // namespace
