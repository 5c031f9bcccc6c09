/*
 * Keeps the step count and the winning moves stored in a map file true to the map. refreshMap()
 * solves the puzzle afresh, replays the stored moves in the real game, and searches for better
 * ones when they fall short. trimRests() shortens the waiting in moves already stored. Both write
 * through withProperty(), which changes the file's text in place.
 */
#include "solver/Refresh.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/runtime/Files.h"

namespace solver {

LevelMap loadLevel(const std::string& path) {
    LevelMap level{platform::MapFile::load(path)};
    int world = 0;
    int number = 0;
    // Both numbers must be found: "Map02_07" gives world 2, level 7, while a name that yields only
    // one, or none, keeps the defaults. The field width stops each number after two digits.
    if (std::sscanf(std::filesystem::path(path).filename().c_str(), "Map%2d_%2d", &world, &number) == 2) {
        level.world = world;
        level.number = number;
    }
    return level;
}

namespace {

void writeVerdict(const std::string& path, const Verdict& verdict) {
    std::string text = platform::readFile(path);
    text = withProperty(std::move(text), "steps", "int", std::to_string(verdict.steps));
    text = withProperty(std::move(text), "solution", "", verdict.solution);
    // The flush brings a failed write to light here, before the stream is destroyed and the error
    // lost.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) throw std::runtime_error("cannot be written");
}

}  // namespace

// Solves first, since the fewest steps are the measure for everything after: stored moves count as
// winning only with that step count. A check ends early and writes nothing, and so does a count of
// seeds. Otherwise moves are searched for unless the file is up to date and its moves win on every
// seed.
Verdict refreshMap(const std::string& path, Mode mode, const Trials& trials) {
    LevelMap level = loadLevel(path);
    const Puzzle puzzle = readPuzzle(level);
    const std::optional<Solution> solution = solve(puzzle);
    if (!solution) throw std::runtime_error("cannot be won");

    Verdict verdict{solution->steps, level.map.properties["solution"]};
    const bool stepsStated = level.map.properties["steps"] == std::to_string(verdict.steps);
    if (mode == Mode::kCheck) {
        const Luck stored = tryLuck(level, verdict.solution, {.seeds = 1, .workers = trials.workers});
        // Every game played must be won, not just the one on the default seed.
        verdict.upToDate = stepsStated && stored.wins(verdict.steps) == std::ssize(stored.games);
        if (verdict.upToDate)
            verdict.unforgivingRest = unforgivingRest(level, verdict.solution, verdict.steps, trials.workers);
        return verdict;
    }

    const Luck stored = tryLuck(level, verdict.solution, trials);
    verdict.upToDate = stepsStated && stored.winsDefault(verdict.steps);
    verdict.seedsTried = gamesPerTry(level, trials);
    // Moves that lose on the default seed score 0 even if other seeds win, so any found moves with
    // a win replace them.
    verdict.seedsWon = stored.winsDefault(verdict.steps) ? stored.wins(verdict.steps) : 0;
    if (mode == Mode::kCountSeeds || (verdict.upToDate && verdict.seedsWon == verdict.seedsTried)) return verdict;

    try {
        const SturdyMoves found = findSturdyMoves(level, Route(puzzle, *solution), verdict.steps, trials);
        // A tie keeps the stored moves, so the file does not change without gain. Better moves set
        // upToDate to false, which is what has the verdict written below.
        if (found.luck.wins(verdict.steps) > verdict.seedsWon) {
            verdict = {verdict.steps, found.moves, false, found.luck.wins(verdict.steps), verdict.seedsTried};
        }
    } catch (const std::runtime_error&) {
        if (!stored.winsDefault(verdict.steps)) throw;  // Else the moves that win already stay.
    }
    if (!verdict.upToDate) writeVerdict(path, verdict);
    return verdict;
}

/// Each run of rests in turn is cut to the fewest that still win as often, by halving: waiting longer seldom loses what
/// a shorter wait won.
std::pair<int, int> trimRests(const std::string& path, const Trials& trials) {
    const LevelMap level = loadLevel(path);
    std::string moves = level.map.properties.at("solution");
    const int steps = std::stoi(level.map.properties.at("steps"));
    const int before = static_cast<int>(std::ranges::count(moves, '.'));
    // The measure is taken once, before any cut, so the losses of several small cuts cannot add
    // up.
    const int needed = tryLuck(level, moves, trials).wins(steps);
    for (std::size_t start = moves.find('.'); start != std::string::npos; start = moves.find('.', start)) {
        const std::size_t length = moves.find_first_not_of('.', start) == std::string::npos
                                       ? moves.size() - start
                                       : moves.find_first_not_of('.', start) - start;
        // Searches for the least count between 0 and the full length. For a run of 5 it tries 2
        // first; if that wins as often it tries 1, and if not, 4 rests are next.
        std::size_t least = 0;
        std::size_t most = length;  // Known to win as often.
        while (least < most) {
            const std::size_t middle = (least + most) / 2;
            std::string shorter = moves;
            shorter.erase(start, length - middle);
            // A lesson keeps rests enough that one more or one fewer still wins: a new player's timing is loose.
            if (tryLuck(level, shorter, trials).wins(steps) >= needed &&
                unforgivingRest(level, shorter, steps, trials.workers).empty()) {
                most = middle;
            } else {
                least = middle + 1;
            }
        }
        // The cut stays in place while later runs are tried, so each is tested with the moves as
        // they will be stored. Skipping the rests that were kept takes the search to the next run.
        moves.erase(start, length - most);
        start += most;
    }
    const int after = static_cast<int>(std::ranges::count(moves, '.'));
    if (after < before) {
        Verdict verdict{steps, moves};
        writeVerdict(path, verdict);
    }
    return {before, after};
}

// This edits the text, not a parsed document, so that the file stays just as the editor laid it out.
std::string withProperty(std::string map, const std::string& name, const std::string& type, const std::string& value) {
    // Only properties that directly follow the map tag are the map's own; a layer or an object may
    // have a list too. If another element comes first, an empty list is put in.
    const std::size_t afterMapTag = map.find('>', map.find("<map")) + 1;
    const std::string opening = "<properties>";
    if (map.compare(map.find('<', afterMapTag), opening.size(), opening) != 0) {
        map.insert(afterMapTag, "\n " + opening + "\n </properties>");
    }

    const std::string head = "<property name=\"" + name + "\"";
    const std::string element = head + (type.empty() ? "" : " type=\"" + type + "\"") + " value=\"" + value + "\"/>";
    const std::size_t first = map.find(opening, afterMapTag) + opening.size();
    const std::size_t old = map.find(head, first);
    // A name not found gives npos, which is larger than any position, and a match past the closing
    // tag belongs to something else. In both cases a new element goes to the top of the map's
    // list.
    if (old > map.find("</properties>", first)) return map.insert(first, "\n  " + element);
    // Replaces the old element through its closing bracket, so its former type and value go with
    // it.
    return map.replace(old, map.find('>', old) + 1 - old, element);
}

}  // namespace solver
