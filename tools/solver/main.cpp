/*
 * Parses the command line and runs one job over a list of TMX maps, then reports the outcome
 * through the exit status. Measuring and the idle-block check hand the whole list to the solver
 * library in one call, while trimming and the default pass go map by map. In the default pass each
 * map yields a verdict, printed as one line and reduced to a bool, and a single false makes the
 * whole run fail. Nothing is shared between maps but the trial settings and that running result.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Utils.h"
#include "game_utils/GameSlot.h"
#include "platform/runtime/Files.h"
#include "solver/Refresh.h"
#include "solver/Report.h"

namespace {

constexpr const char* kDescription =
    "Finds the fewest steps that win each map, and moves that do it in the real game with its enemies, whatever\n"
    "their luck: the moves are tried under many seeds, and those that win under the most are kept.\n"
    "Writes them into the map as its properties `steps` and `solution`.";

std::vector<std::string> allLevelMaps() {
    std::vector<std::string> paths;
    // Both loops start at 1 and include their upper bound, so the list begins with maps/Map1_1.tmx
    // and finishes one world's levels before moving to the next.
    for (int world = 1; world <= Utils::MAX_WORLD + 1; ++world) {
        for (int number = 1; number <= GameSlot::LEVELS_PER_WORLD; ++number) {
            paths.push_back(
                platform::assetPath("maps/Map" + std::to_string(world) + "_" + std::to_string(number) + ".tmx"));
        }
    }
    return paths;
}

/// Prints one line about the map. False when the map is left without a right answer.
bool process(const std::string& path, solver::Mode mode, const solver::Trials& trials) {
    // Flushed so that the name shows while the map is still being worked on. For a path without a
    // slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole string.
    std::cout << path.substr(path.rfind('/') + 1) << ": " << std::flush;
    try {
        const solver::Verdict verdict = solver::refreshMap(path, mode, trials);
        // A map that was not up to date counts as stale only in the modes that write nothing;
        // under kRefresh the same verdict reads "refreshed" and is no failure.
        const bool stale = !verdict.upToDate && mode != solver::Mode::kRefresh;
        const char* status = stale ? "OUT OF DATE" : verdict.upToDate ? "up to date" : "refreshed";
        std::cout << verdict.steps << " steps, " << status;
        // More games than seeds means each seed was played twice: with 50 seeds and 100 tried, the
        // line counts games, while 50 tried counts seeds. Zero tried prints neither.
        if (verdict.seedsTried > trials.seeds) {
            std::cout << ", wins " << verdict.seedsWon << " of " << verdict.seedsTried
                      << " games (each seed with the next level locked, then open)";
        } else if (verdict.seedsTried > 0) {
            std::cout << ", wins under " << verdict.seedsWon << " of " << verdict.seedsTried << " seeds";
        }
        if (!verdict.unforgivingRest.empty()) std::cout << "; UNFORGIVING: " << verdict.unforgivingRest;
        std::cout << '\n';
        // A rest reported as unforgiving fails the map even when its stored answer is up to date
        // or was just refreshed.
        return !stale && verdict.unforgivingRest.empty();
    } catch (const std::runtime_error& error) {
        // Only runtime errors stop here, so that the next map still gets its turn; other
        // exceptions pass on to the handler of main and end the run.
        std::cout << "FAILED: " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> paths;
    bool checkOnly = false;
    bool countSeeds = false;
    bool measure = false;
    bool markdown = false;
    bool idle = false;
    bool noScenery = false;
    bool trim = false;
    // Its initial values serve as the defaults of --seeds and --jobs below.
    solver::Trials trials;
    CLI::App app(kDescription);
    app.add_option("maps", paths, "TMX files; without any, every level of the game");
    app.add_flag("--check", checkOnly, "Write nothing, and fail if a map is out of date under the default seed");
    app.add_flag("--count-seeds", countSeeds, "Write nothing, and say how many seeds each map's solution wins under")
        ->excludes("--check");
    app.add_flag("--report", measure,
                 "Write nothing; print each map's measures (the fewest steps, the search's effort, the share of lost "
                 "positions near the start, the orders that win, the rests, the idle pieces) and the set's targets");
    app.add_flag("--markdown", markdown, "With --report, print the measures as the rows of a table")->needs("--report");
    app.add_flag("--no-scenery", noScenery, "With --report, leave the scenery unweighed, which is much quicker")
        ->needs("--report");
    app.add_flag("--idle", idle, "Write nothing, and fail on a map with an idle block that it does not declare")
        ->excludes("--report");
    app.add_flag("--trim-rests", trim,
                 "Cut each map's stored rests to the fewest that still win under as many of the seeds, and write them")
        ->excludes("--report", "--idle", "--check", "--count-seeds");
    app.add_option("--seeds", trials.seeds, "Try moves in games under the seeds 1 to N")
        ->default_val(trials.seeds)
        ->check(CLI::Range(1, 1000));
    app.add_option("--jobs", trials.workers, "Games played at once")
        ->default_val(trials.workers)
        ->check(CLI::Range(1, 64));
    // On a parse error or --help this macro returns from main itself, so the variables bound above
    // are read only after a successful parse.
    CLI11_PARSE(app, argc, argv);

    if (paths.empty()) paths = allLevelMaps();
    // Tested before the other jobs, and each job returns, so the first one selected is the only
    // one that runs.
    if (measure) return solver::report(paths, trials.workers, markdown, !noScenery) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (idle) return solver::checkIdleBlocks(paths, trials.workers) ? EXIT_SUCCESS : EXIT_FAILURE;

    if (trim) {
        for (const std::string& path : paths) {
            const auto [before, after] = solver::trimRests(path, trials);
            std::cout << path.substr(path.rfind('/') + 1) << ": " << before << " rests, now " << after << '\n';
        }
        return EXIT_SUCCESS;
    }

    const solver::Mode mode = checkOnly    ? solver::Mode::kCheck
                              : countSeeds ? solver::Mode::kCountSeeds
                                           : solver::Mode::kRefresh;
    bool allGood = true;
    for (const std::string& path : paths) {
        // The call stands left of && on purpose: the other way round, one failed map would
        // short-circuit and leave the rest unprocessed.
        allGood = process(path, mode, trials) && allGood;
    }
    return allGood ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {  // Such as a folder of maps that cannot be read.
    std::cerr << "solver: " << error.what() << '\n';
    return EXIT_FAILURE;
}
