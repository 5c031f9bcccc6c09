#include "solver/Rehearsal.h"

#include <algorithm>

#include "entities/Hero.h"
#include "levels/Level.h"
#include "playtest/LevelCommands.h"
#include "playtest/Moves.h"
#include "playtest/Session.h"

namespace solver {

namespace {

constexpr int kMostRehearsals = 1500;
constexpr int kTriesPerLegBack = 8;    // The longer it is stuck, the earlier it looks for the cause.
constexpr int kTriesPerDeadEnd = 150;  // After these it gives up its progress.

}  // namespace

Rehearsal rehearse(const LevelMap& level, std::string_view moves) {
    Session session;
    enterLevel(session, level.world, level.number, level.map);
    std::string failure = "the moves end without a win";
    try {
        playMoves(session, moves);
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }

    const Level& attempt = *currentLevel(session);
    const bool hurt = std::ranges::count(session.sounds(), "hero_hurt", &Session::Sound::name) > 0;
    if (attempt.LEVEL_WON_FLAG && !hurt) return {true, attempt.LEVEL_STEPS, ""};
    return {false, attempt.LEVEL_STEPS,
            (hurt ? "the hero is hurt" : failure) + " at column " + std::to_string(attempt.hero->getTileMidX()) +
                ", row " + std::to_string(attempt.hero->getTileMidY()) + " after " +
                std::to_string(attempt.LEVEL_STEPS) + " steps"};
}

std::string findWinningMoves(const LevelMap& level, Route route, int steps) {
    std::mt19937 dice;
    Rehearsal furthest{.steps = -1};
    Route trial = route;
    for (int tries = 0, stuck = 0, progress = -1; tries < kMostRehearsals; ++tries) {
        const Rehearsal rehearsal = rehearse(level, trial.moves());
        if (rehearsal.won && rehearsal.steps == steps) return trial.moves();
        if (rehearsal.steps > furthest.steps) furthest = rehearsal;
        if (route.legCount() == 0) break;

        if (rehearsal.steps > progress || ++stuck == kTriesPerDeadEnd) {
            route = trial;
            progress = rehearsal.steps;
            stuck = 0;
        }
        trial = route;
        const int failingLeg = route.legAfter(progress);
        const int legsBack = static_cast<int>(dice() % (2 + stuck / kTriesPerLegBack));
        trial.vary(std::max(failingLeg - legsBack, 0), dice);
        if (legsBack > 0 && dice() % 2 == 0) trial.vary(failingLeg, dice);
    }
    throw std::runtime_error("no route wins the real game in " + std::to_string(steps) + " steps; at best, " +
                             (furthest.won ? "it takes " + std::to_string(furthest.steps) : furthest.failure));
}

}  // namespace solver
