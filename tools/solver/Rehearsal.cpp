#include "solver/Rehearsal.h"

#include <algorithm>

#include "entities/Hero.h"
#include "levels/Level.h"
#include "playtest/LevelCommands.h"
#include "playtest/Moves.h"
#include "playtest/Session.h"
#include "solver/Apart.h"

namespace solver {

namespace {

constexpr int kMostRehearsals = 1500;
constexpr int kTriesPerLegBack = 8;    // The longer it is stuck, the earlier it looks for the cause.
constexpr int kTriesPerDeadEnd = 150;  // After these it gives up its progress.

constexpr int kRoutesPerRound = 4;  // Each is played under every seed, so a round keeps the workers busy.
constexpr int kMostRounds = 200;
constexpr int kRoundsWithoutGain = 50;

/// Changes a leg at the trouble or a little before it, where the hero's timing may have set up the meeting.
void varyNear(Route& route, int failingLeg, int stuck, std::mt19937& dice) {
    const int legsBack = static_cast<int>(dice() % (2 + stuck / kTriesPerLegBack));
    route.vary(std::max(failingLeg - legsBack, 0), dice);
    if (legsBack > 0 && dice() % 2 == 0) route.vary(failingLeg, dice);
}

Route findWinningRoute(const LevelMap& level, Route route, int steps) {
    std::mt19937 dice;
    Rehearsal furthest{.steps = -1};
    Route trial = route;
    for (int tries = 0, stuck = 0, progress = -1; tries < kMostRehearsals; ++tries) {
        const Rehearsal rehearsal = rehearse(level, trial.moves());
        if (Luck::won(rehearsal, steps)) return trial;
        if (rehearsal.steps > furthest.steps) furthest = rehearsal;
        if (route.legCount() == 0) break;

        if (rehearsal.steps > progress || ++stuck == kTriesPerDeadEnd) {
            route = trial;
            progress = rehearsal.steps;
            stuck = 0;
        }
        trial = route;
        varyNear(trial, route.legAfter(progress), stuck, dice);
    }
    throw std::runtime_error("no route wins the real game in " + std::to_string(steps) + " steps; at best, " +
                             (furthest.won ? "it takes " + std::to_string(furthest.steps) : furthest.failure));
}

/// Better moves win more seeds and, among those that win as many, get further in the games they lose.
struct Standing {
    int wins = 0;
    int progress = 0;
    // The checker of this compiler generation mistakes the defaulted comparison's zero for a null pointer.
    auto operator<=>(const Standing&) const = default;  // NOLINT(modernize-use-nullptr)
};

Standing standingOf(const Luck& luck, int steps) {
    if (!luck.winsDefault(steps)) return {-1, 0};
    Standing standing{luck.wins(steps), 0};
    for (const Rehearsal& game : luck.games) standing.progress += game.steps;
    return standing;
}

}  // namespace

Rehearsal rehearse(const LevelMap& level, std::string_view moves, std::uint64_t seed) {
    platform::Options options;
    options.seed = seed;
    Session session(options);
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
    return findWinningRoute(level, std::move(route), steps).moves();
}

int Luck::wins(int steps) const {
    return static_cast<int>(std::ranges::count_if(games, [steps](const Rehearsal& game) { return won(game, steps); }));
}

Luck tryLuck(const LevelMap& level, const std::string& moves, const Trials& trials) {
    std::vector<Attempt> attempts;
    attempts.reserve(static_cast<std::size_t>(std::max(trials.seeds, 0)));
    for (int seed = 0; seed < trials.seeds; ++seed) attempts.push_back({moves, kDefaultSeed + seed});
    return {rehearseApart(level, attempts, trials.workers)};
}

SturdyMoves findSturdyMoves(const LevelMap& level, Route route, int steps, const Trials& trials) {
    route = findWinningRoute(level, std::move(route), steps);
    Luck luck = tryLuck(level, route.moves(), trials);
    std::mt19937 dice;
    for (int round = 0, stuck = 0; round < kMostRounds && stuck < kRoundsWithoutGain; ++round) {
        std::vector<int> losing;
        for (int seed = 0; seed < std::ssize(luck.games); ++seed) {
            if (!Luck::won(luck.games[seed], steps)) losing.push_back(seed);
        }
        if (losing.empty()) break;

        std::vector<Route> candidates(kRoutesPerRound, route);
        std::vector<Attempt> attempts;
        for (Route& candidate : candidates) {
            const Rehearsal& loss = luck.games[losing[dice() % losing.size()]];
            varyNear(candidate, route.legAfter(loss.steps), stuck, dice);
            for (int seed = 0; seed < trials.seeds; ++seed)
                attempts.push_back({candidate.moves(), kDefaultSeed + seed});
        }
        const std::vector<Rehearsal> games = rehearseApart(level, attempts, trials.workers);

        const Standing before = standingOf(luck, steps);
        ++stuck;
        for (int i = 0; i < kRoutesPerRound; ++i) {
            Luck candidateLuck{{games.begin() + i * trials.seeds, games.begin() + (i + 1) * trials.seeds}};
            const Standing standing = standingOf(candidateLuck, steps);
            if (standing < standingOf(luck, steps)) continue;
            if (standing > before) stuck = 0;
            route = candidates[i];
            luck = std::move(candidateLuck);
        }
    }
    return {route.moves(), std::move(luck)};
}

}  // namespace solver
