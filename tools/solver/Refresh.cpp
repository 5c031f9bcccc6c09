#include "solver/Refresh.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/runtime/Files.h"
#include "solver/Rehearsal.h"

namespace solver {

namespace {

LevelMap loadLevel(const std::string& path) {
    LevelMap level{platform::MapFile::load(path)};
    int world = 0;
    int number = 0;
    if (std::sscanf(std::filesystem::path(path).filename().c_str(), "Map%2d_%2d", &world, &number) == 2) {
        level.world = world;
        level.number = number;
    }
    return level;
}

void writeVerdict(const std::string& path, const Verdict& verdict) {
    std::string text = platform::readFile(path);
    text = withProperty(std::move(text), "steps", "int", std::to_string(verdict.steps));
    text = withProperty(std::move(text), "solution", "", verdict.solution);
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) throw std::runtime_error("cannot be written");
}

}  // namespace

Verdict refreshMap(const std::string& path, Mode mode) {
    LevelMap level = loadLevel(path);
    const Puzzle puzzle = readPuzzle(level);
    const std::optional<Solution> solution = solve(puzzle);
    if (!solution) throw std::runtime_error("cannot be won");

    Verdict verdict{solution->steps, level.map.properties["solution"]};
    const Rehearsal rehearsal = rehearse(level, verdict.solution);
    const bool stillWins = rehearsal.won && rehearsal.steps == verdict.steps;
    verdict.upToDate = stillWins && level.map.properties["steps"] == std::to_string(verdict.steps);
    if (verdict.upToDate || mode == Mode::kCheck) return verdict;

    if (!stillWins) verdict.solution = findWinningMoves(level, Route(puzzle, *solution), verdict.steps);
    writeVerdict(path, verdict);
    return verdict;
}

// This edits the text, not a parsed document, so that the file stays just as the editor laid it out.
std::string withProperty(std::string map, const std::string& name, const std::string& type, const std::string& value) {
    const std::size_t afterMapTag = map.find('>', map.find("<map")) + 1;
    const std::string opening = "<properties>";
    if (map.compare(map.find('<', afterMapTag), opening.size(), opening) != 0) {
        map.insert(afterMapTag, "\n " + opening + "\n </properties>");
    }

    const std::string head = "<property name=\"" + name + "\"";
    const std::string element = head + (type.empty() ? "" : " type=\"" + type + "\"") + " value=\"" + value + "\"/>";
    const std::size_t first = map.find(opening, afterMapTag) + opening.size();
    const std::size_t old = map.find(head, first);
    if (old > map.find("</properties>", first)) return map.insert(first, "\n  " + element);
    return map.replace(old, map.find('>', old) + 1 - old, element);
}

}  // namespace solver
