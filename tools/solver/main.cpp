#include <CLI/CLI.hpp>
#include <iostream>

#include "Utils.h"
#include "game_utils/GameSlot.h"
#include "platform/runtime/Files.h"
#include "solver/Refresh.h"

namespace {

constexpr const char* kDescription =
    "Finds the fewest steps that win each map, and moves that do it in the real game with its enemies.\n"
    "Writes them into the map as its properties `steps` and `solution`.";

std::vector<std::string> allLevelMaps() {
    std::vector<std::string> paths;
    for (int world = 1; world <= Utils::MAX_WORLD + 1; ++world) {
        for (int number = 1; number <= GameSlot::LEVELS_PER_WORLD; ++number) {
            paths.push_back(
                platform::assetPath("maps/Map" + std::to_string(world) + "_" + std::to_string(number) + ".tmx"));
        }
    }
    return paths;
}

/// Prints one line about the map. False when the map is left without a right answer.
bool process(const std::string& path, solver::Mode mode) {
    std::cout << path.substr(path.rfind('/') + 1) << ": " << std::flush;
    try {
        const solver::Verdict verdict = solver::refreshMap(path, mode);
        const bool stale = !verdict.upToDate && mode == solver::Mode::kCheck;
        const char* status = stale ? "OUT OF DATE" : verdict.upToDate ? "up to date" : "refreshed";
        std::cout << verdict.steps << " steps, " << status << '\n';
        return !stale;
    } catch (const std::runtime_error& error) {
        std::cout << "FAILED: " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> paths;
    bool checkOnly = false;
    CLI::App app(kDescription);
    app.add_option("maps", paths, "TMX files; without any, every level of the game");
    app.add_flag("--check", checkOnly, "Write nothing, and fail if a map is out of date");
    CLI11_PARSE(app, argc, argv);

    bool allGood = true;
    for (const std::string& path : paths.empty() ? allLevelMaps() : paths) {
        allGood = process(path, checkOnly ? solver::Mode::kCheck : solver::Mode::kRefresh) && allGood;
    }
    return allGood ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {  // Such as a folder of maps that cannot be read.
    std::cerr << "solver: " << error.what() << '\n';
    return EXIT_FAILURE;
}
