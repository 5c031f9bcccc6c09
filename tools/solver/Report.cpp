/*
 * Measures a set of levels and prints how they compare with the targets. Each path becomes one
 * record that passes through three stages: `readAll` loads the maps one after another, `surveyAll`
 * searches them on several threads, and `rehearseAll` plays the stored solutions in the real game.
 * A stage that fails leaves a text in `failure`; later stages pass over that level, and the
 * printing shows the text. The rehearsals must follow the survey, whose step count they need and
 * whose threads must have ended. `checkIdleBlocks` stops after the survey, while `report` goes
 * through it all.
 */
#include "solver/Report.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "solver/Apart.h"
#include "solver/PuzzleReader.h"
#include "solver/Refresh.h"
#include "solver/Survey.h"

namespace solver {

namespace {

// The table of targets goes through worlds 1 to 4; a level of another world still gets its own
// line but enters none of the medians.
constexpr int kWorlds = 4;
// Going over the limits from here down only marks the printed text. The answer of `report` does
// not depend on them; see `allPlayWell` for what it does depend on.
constexpr int kMostRests = 20;  // A level is about pushing, not waiting.
constexpr int kMostRestsPerStep = 2;
constexpr double kMostIdleScenery = 1.0 / 3;
constexpr std::size_t kMostStrewnObstacles = 2;
constexpr double kMostMovesPerPush = 6;
constexpr double kMostMedianMovesPerPush = 4.5;  // In each world.
constexpr double kLeastShareThatCanLose = 0.7;
constexpr long kLeastLevelsThatBreakASkull = 2;  // A skull block is there because it breaks.

std::string percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

// Filled stage by stage, so fields of later stages keep their defaults once `failure` is set.
// `surveyAll` gives an unwinnable level a failure, so after it a level without one has
// `survey.steps`.
struct Measured {
    std::string path;
    int world = 0;
    int number = 0;
    LevelMap map;
    Puzzle puzzle;
    std::string solution;
    // The tiles that the map's `idle` property names; idle blocks on them are not complained
    // about.
    std::vector<Tile> declared;
    Survey survey;
    LoneObstacles lone;
    bool lesson = false;
    std::vector<Rehearsal> replays;  ///< The stored solution, under the default seed; a lesson's also on a replay.
    std::string unforgivingRest;
    std::string failure;

    std::string name() const {
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
        // name.
        if (world == 0) return path.substr(path.rfind('/') + 1);  // A map that could not be read.
        return std::to_string(world) + "-" + std::to_string(number);
    }
    int rests() const { return restsIn(solution); }
    // Counts what is not a rest: 40 characters with 10 rests in a level of 6 steps give 30 / 6 =
    // 5.0. Without a step count, or with 0 steps, it is 0, which also avoids the division.
    double movesPerPush() const {
        const auto moves = static_cast<double>(solution.size()) - rests();
        return survey.steps && *survey.steps > 0 ? moves / *survey.steps : 0;
    }
    bool tooManyMoves() const { return movesPerPush() > kMostMovesPerPush; }
    bool tooStrewn() const { return lone.strewn.size() > kMostStrewnObstacles; }
    /// Where the stored route first leaves the view, and on which visit.
    std::string outOfView() const {
        // Index 0 is the first visit and 1 the replay, in the order in which `rehearseAll` adds
        // them.
        for (std::size_t i = 0; i < replays.size(); ++i) {
            if (!replays[i].outOfView.empty()) return replays[i].outOfView + (i > 0 ? " on a replay" : "");
        }
        return "";
    }
    /// The stops at which the step counter or a button hides part of the hero, on the first visit and a replay.
    std::string underHud() const {
        // Reads, for instance, "2 stops (first at column 3, row 4 after 5 steps; at most 25 % of
        // the hero hidden)", with the replay's part joined on by "and". Empty when the hero is
        // never covered.
        std::string text;
        for (std::size_t i = 0; i < replays.size(); ++i) {
            const Rehearsal& game = replays[i];
            if (game.underHud == 0) continue;
            text += (text.empty() ? "" : ", and ") + std::to_string(game.underHud) +
                    (game.underHud == 1 ? " stop" : " stops") + (i > 0 ? " on a replay" : "") + " (first at " +
                    game.firstUnderHud + "; at most " + percent(game.mostHudCover) + " of the hero hidden)";
        }
        return text;
    }
    /// The stops at which a creature is half hidden under the step counter or a button, on the visit with the most.
    int creatureUnderHud() const {
        int most = 0;
        for (const Rehearsal& game : replays) most = std::max(most, game.creatureUnderHud);
        return most;
    }
    double mostHudCover() const {
        double most = 0;
        for (const Rehearsal& game : replays) most = std::max(most, game.mostHudCover);
        return most;
    }
    std::vector<Tile> undeclaredIdle() const {
        std::vector<Tile> tiles;
        for (const Tile tile : survey.idleBlocks) {
            // `otherHalf` is an offset from the tile. Declaring either half of a pair is enough:
            // with the idle tile (3, 4) and an offset of (1, 0), a declaration of (4, 4) covers
            // it.
            const Tile otherHalf = tile + puzzle.kindAt(puzzle.start.layout, tile).otherHalf;
            if (std::ranges::find(declared, tile) == declared.end() &&
                std::ranges::find(declared, otherHalf) == declared.end()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }
    bool restsTooMany() const {
        // Either limit can be the tighter one: a level of 6 steps may have 12 rests, while from 10
        // steps on the limit is 20.
        return survey.steps && (rests() > kMostRests || rests() > kMostRestsPerStep * *survey.steps);
    }
    /// The stored solution, with the next level locked and, for a lesson, open.
    std::string lostReplay() const {
        for (std::size_t i = 0; i < replays.size(); ++i) {
            // A win in more steps than the survey found counts as lost: with a fewest of 9, a
            // solution that wins in 11 gives "it takes 11 steps". Without a step count, no replay
            // can pass.
            if (!survey.steps || !Luck::won(replays[i], *survey.steps)) {
                return (i > 0 ? "on a replay, " : "") + (replays[i].won
                                                             ? "it takes " + std::to_string(replays[i].steps) + " steps"
                                                             : replays[i].failure);
            }
        }
        return "";
    }
    // An undecided search counts as no here; `skullsText` tells the two apart.
    bool needsASkullBroken() const { return survey.needsASkullBroken.value_or(false); }
    std::string skullsText() const {
        if (!puzzle.skulls) return "";
        // Three answers are possible: empty means that the search could not tell, and it must be
        // tested before the value is read.
        const std::optional<bool>& needed = survey.needsASkullBroken;
        return !needed   ? "the search cannot tell if a skull block must break"
               : *needed ? "a skull block must break"
                         : "no skull block need break";
    }
    bool sceneryTooIdle() const {
        // Multiplying rather than dividing keeps a level without scenery out of trouble: 0 > 0 is
        // false. With 9 groups, 4 idle ones are too many.
        return static_cast<double>(survey.idleScenery.size()) > kMostIdleScenery * survey.scenery.size();
    }
};

std::string tileText(Tile tile) {
    return "(" + std::to_string(tile.column) + ", " + std::to_string(tile.row) + ")";
}

std::string nameOf(const Puzzle& puzzle, Tile tile) {
    const PieceKind& kind = puzzle.kindAt(puzzle.start.layout, tile);
    using enum PieceKind::Role;
    // The first match wins, so a pair is called one only when it has none of the roles above it; a
    // spiked pair is a "spiked block".
    std::string what = kind.role == kStar         ? "star"
                       : kind.role == kSpiked     ? "spiked block"
                       : kind.role == kBreakable  ? "vase"
                       : kind.otherHalf != Tile{} ? "pair"
                                                  : "crate";
    // Gives names such as "weight 2 crate on (3, 4)"; a weight of 1 goes unmentioned.
    if (kind.weight > 1) what = "weight " + std::to_string(kind.weight) + " " + what;
    return what + " on " + tileText(tile);
}

std::string listOf(const Measured& level, const std::vector<Tile>& tiles) {
    if (tiles.empty()) return "-";
    std::string text;
    for (const Tile tile : tiles) text += (text.empty() ? "" : ", ") + nameOf(level.puzzle, tile);
    return text;
}

/// A scenery group as its tiles, so that a level maker can find it on the board: "(3, 4) (3, 5)".
std::string groupText(const std::vector<Tile>& group) {
    std::string text;
    for (const Tile tile : group) {
        text += (text.empty() ? "" : " ") + tileText(tile);
    }
    return text;
}

/// Reads every map first: the game that builds a level keeps its state in globals, the searches do not.
std::vector<Measured> readAll(const std::vector<std::string>& paths) {
    std::vector<Measured> levels;
    for (const std::string& path : paths) {
        // The record is added before anything can fail, so that a bad map still has its line in
        // the output. The reference is good only until the next `emplace_back`, which comes in the
        // next turn of the loop.
        Measured& level = levels.emplace_back();
        level.path = path;
        try {
            level.map = loadLevel(path);
            // Set as soon as the map is loaded: if reading the puzzle then fails, the level is
            // still named by world and number, and only an unreadable map by its file name.
            level.world = level.map.world;
            level.number = level.map.number;
            level.solution = level.map.map.properties["solution"];
            level.declared = declaredIdle(level.map.map.properties["idle"]);
            level.puzzle = readPuzzle(level.map);
            level.lone = loneObstaclesOf(level.puzzle);
            level.lesson = playsOtherwiseOnAReplay(level.map);
        } catch (const std::exception& error) {
            // One bad map does not stop the others from being measured.
            level.failure = error.what();
        }
    }
    return levels;
}

void surveyAll(std::vector<Measured>& levels, int workers, Depth depth) {
    // Shared by the workers as the index of the next level to take. Each index is handed out once,
    // so each level is written by a single thread and needs no lock, as long as the vector is not
    // resized meanwhile.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < levels.size();) {
            if (!levels[i].failure.empty()) continue;
            levels[i].survey = survey(levels[i].puzzle, depth);
            // Printing relies on this: it reads `*survey.steps` unchecked for levels without a
            // failure.
            if (!levels[i].survey.steps) levels[i].failure = "cannot be won";
        }
    };
    // Declared after `next` and `work`, so it is destroyed first, and a `jthread` joins as it is
    // destroyed. The function thus returns only when all levels are done, and the threads never
    // outlive what they refer to.
    std::vector<std::jthread> threads;
    // At least one thread runs, even when asked for none, as otherwise the levels would be left
    // unsurveyed.
    for (int i = 0; i < std::max(1, workers); ++i) threads.emplace_back(work);
}

/// Plays each stored solution in the real game, a lesson's with the next level locked and open, and tries a lesson's
/// rests one fewer and one more. The games run in processes of their own, so this waits for the searches' threads.
void rehearseAll(std::vector<Measured>& levels, int workers) {
    for (Measured& level : levels) {
        if (!level.failure.empty()) continue;
        // Adds the first visit, and below it the replay; the texts in `Measured` rely on that
        // order to say "on a replay".
        std::vector<Attempt> attempts{{level.solution}};
        if (level.lesson) attempts.push_back({level.solution, kDefaultSeed, true});
        level.replays = rehearseApart(level.map, attempts, workers);
        if (level.lesson && level.survey.steps) {
            level.unforgivingRest = unforgivingRest(level.map, level.solution, *level.survey.steps, workers);
        }
    }
}

// Takes a copy, as it sorts. An even number of values gives the mean of the middle two: 4 and 7
// give 5.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

/// Ranks from 1, ties sharing the mean of their ranks.
std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<double> result(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        int below = 0;
        int equal = 0;
        for (const double other : values) {
            below += other < values[i] ? 1 : 0;
            equal += other == values[i] ? 1 : 0;
        }
        // `equal` counts the value itself, so a value without ties gets `below + 1`. For 10, 20,
        // 20, 30 the ranks are 1, 2.5, 2.5 and 4: each 20 has one below and two equal, 1 + 3 /
        // 2.0. Dividing by a whole 2 would lose the half.
        result[i] = below + (equal + 1) / 2.0;
    }
    return result;
}

/// Spearman's: the correlation of the ranks.
double rankCorrelation(const std::vector<double>& first, const std::vector<double>& second) {
    // Both lists must be equally long, with entry `i` of each belonging to the same level, since
    // the loops run by the first list's size. Numbers 1, 2, 3 with efforts 5, 9, 7 rank as 1, 2, 3
    // and 1, 3, 2, which gives 1 / sqrt(2 * 2) = 0.5.
    const std::vector<double> a = ranks(first);
    const std::vector<double> b = ranks(second);
    const double n = static_cast<double>(a.size());
    double meanA = 0;
    double meanB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        meanA += a[i] / n;
        meanB += b[i] / n;
    }
    double both = 0;
    double onlyA = 0;
    double onlyB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += (a[i] - meanA) * (b[i] - meanB);
        onlyA += (a[i] - meanA) * (a[i] - meanA);
        onlyB += (b[i] - meanB) * (b[i] - meanB);
    }
    // When all values of a list tie, or there are none, there is no spread to divide by, and the
    // answer is 0.
    return onlyA == 0 || onlyB == 0 ? 0 : both / std::sqrt(onlyA * onlyB);
}

std::string movesText(double movesPerPush) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", movesPerPush);
    return text;
}

std::string ordersText(double orders) {
    // Zero or less prints as "?" rather than as a number of orders.
    if (orders <= 0) return "?";
    char text[32];
    // From a million on it switches to the short form, 1.0e+06, so that the text keeps to the
    // seven characters of its column in `printLevel`.
    std::snprintf(text, sizeof text, orders < 1e6 ? "%.0f" : "%.1e", orders);
    return text;
}

void printLevel(const Measured& level, bool markdown) {
    const Survey& s = level.survey;
    // Must come first, as the lines below read `*s.steps`, which a failed level may not have.
    if (!level.failure.empty()) {
        std::cout << level.name() << ": FAILED: " << level.failure << '\n';
        return;
    }
    const std::string dead = percent(s.deadShare());
    const std::string scenery = std::to_string(s.idleScenery.size()) + "/" + std::to_string(s.scenery.size());
    if (markdown) {
        std::cout << "| " << level.name() << " | " << *s.steps << " | " << s.effort << " | " << dead << " | "
                  << (s.firstPushCanLose ? "yes" : "no") << " | " << ordersText(s.shortestOrders) << " | "
                  << level.rests() << " | " << s.idleBlocks.size() << "/" << s.blocks.size() << " | " << scenery
                  << " |\n";
        return;
    }
    char line[240];
    // Only the columns of limited width go through the buffer, and `snprintf` would cut a longer
    // text rather than write past its end. The lists below can have any length, so they go
    // straight to the stream.
    std::snprintf(line, sizeof line,
                  "%-5s steps %3d  effort %8zu  dead %3d/%-3d %4s  first push %-5s  orders %7s  "
                  "rests %3d%s  moves a push %.1f%s",
                  level.name().c_str(), *s.steps, s.effort, s.nearDead, s.nearPositions, dead.c_str(),
                  s.firstPushCanLose ? "loses" : "safe", ordersText(s.shortestOrders).c_str(), level.rests(),
                  level.restsTooMany() ? " (too many)" : "", level.movesPerPush(),
                  level.tooManyMoves() ? " (too many)" : "");
    std::cout << line << "\n      lone obstacles: " << level.lone.strewn.size()
              << (level.tooStrewn() ? " (too many)" : "");
    for (std::size_t i = 0; i < level.lone.strewn.size(); ++i) {
        std::cout << (i == 0 ? ": " : ", ") << groupText(level.lone.strewn[i]);
    }
    if (!level.lone.inAPattern.empty()) std::cout << "; and " << level.lone.inAPattern.size() << " in a grid";
    std::cout << "; route " << (level.outOfView().empty() ? "in view" : "OUT OF VIEW at " + level.outOfView());
    if (!level.underHud().empty()) std::cout << "; under the HUD at " << level.underHud();
    if (level.creatureUnderHud() > 0) {
        std::cout << "; a creature half hidden under the HUD at " << level.creatureUnderHud()
                  << (level.creatureUnderHud() == 1 ? " stop" : " stops");
    }
    if (!level.lostReplay().empty()) std::cout << "; stored solution LOSES " << level.lostReplay();
    if (!level.unforgivingRest.empty()) std::cout << "; UNFORGIVING " << level.unforgivingRest;
    if (!level.skullsText().empty()) std::cout << "; " << level.skullsText();
    std::cout << "\n      idle blocks: " << listOf(level, s.idleBlocks);
    // These are among the idle blocks just listed; naming them again shows which ones still need a
    // declaration.
    if (!level.undeclaredIdle().empty()) std::cout << " (UNDECLARED: " << listOf(level, level.undeclaredIdle()) << ")";
    std::cout << "; idle scenery groups " << scenery << (level.sceneryTooIdle() ? " (too many)" : "");
    for (std::size_t i = 0; i < s.idleScenery.size(); ++i) {
        // `idleScenery` holds indices into `scenery`, not groups, hence the double lookup.
        std::cout << (i == 0 ? ": " : ", ") << groupText(s.scenery[s.idleScenery[i]]);
    }
    if (!s.unsettled.empty()) std::cout << "; the search gave up on " << s.unsettled.size() << " pieces";
    if (s.nearSampled) std::cout << "; the positions near the start are a sample";
    if (s.nearUnknown > 0) std::cout << "; " << s.nearUnknown << " positions near the start too big to tell";
    std::cout << '\n';
}

/// How many levels do so, and which, each with a note if asked: "2 (3-8, 4-1)".
std::string namesOf(const std::vector<Measured>& levels, const std::function<bool(const Measured&)>& holds,
                    const std::function<std::string(const Measured&)>& note = {}) {
    std::string names;
    int count = 0;
    for (const Measured& level : levels) {
        if (!level.failure.empty() || !holds(level)) continue;
        // The first name opens the bracket and the return closes it, so that no match gives a
        // plain "0". An empty `note` tests as false and adds nothing.
        names += (count++ == 0 ? " (" : ", ") + level.name() + (note ? " " + note(level) : "");
    }
    return std::to_string(count) + (count > 0 ? names + ")" : "");
}

// Failed levels are left out of the table, as their step counts may be missing. The dead share
// across worlds is a median over all levels in the table, not a median of the worlds' medians.
void printTargets(const std::vector<Measured>& levels) {
    std::vector<double> allDead;
    int canLose = 0;
    int counted = 0;
    std::cout << "\nworld  median steps  median dead  first push loses  rank correlation  hardest  "
                 "median moves a push\n";
    for (int world = 1; world <= kWorlds; ++world) {
        std::vector<double> steps, dead, numbers, efforts, movesPerPush;
        int worldLose = 0;
        int worldCounted = 0;
        const Measured* hardest = nullptr;
        for (const Measured& level : levels) {
            if (level.world != world || !level.failure.empty()) continue;
            steps.push_back(*level.survey.steps);
            dead.push_back(level.survey.deadShare());
            allDead.push_back(level.survey.deadShare());
            numbers.push_back(level.number);
            efforts.push_back(static_cast<double>(level.survey.effort));
            movesPerPush.push_back(level.movesPerPush());
            // A lesson may open safely: it shows one thing before it traps.
            worldLose += !level.lesson && level.survey.firstPushCanLose ? 1 : 0;
            // A lesson is left out of both the count and the total, so the share concerns other
            // levels only. It still counts towards the medians, the correlation and the hardest
            // level.
            worldCounted += level.lesson ? 0 : 1;
            // On a tie the earlier level stays, so the order of the paths decides which is named.
            if (!hardest || level.survey.effort > hardest->survey.effort) hardest = &level;
        }
        // Skips a world without measured levels. It also guards `hardest`, which is set whenever
        // `steps` has an entry and is null otherwise.
        if (steps.empty()) continue;
        canLose += worldLose;
        counted += worldCounted;
        char line[240];
        std::snprintf(line, sizeof line, "%5d  %12.1f  %11s  %9d of %-4d  %16.2f  %-7s  %19.1f%s\n", world,
                      median(steps), percent(median(dead)).c_str(), worldLose, worldCounted,
                      rankCorrelation(numbers, efforts), hardest->name().c_str(), median(movesPerPush),
                      median(movesPerPush) > kMostMedianMovesPerPush ? " (too many)" : "");
        std::cout << line;
    }
    const auto countOf = [&levels](auto breaks) { return std::ranges::count_if(levels, breaks); };
    // The targets for the dead share, the rank correlation and the median steps exist only as text
    // here: a world that misses them gets no mark. The zero check covers a run with nothing but
    // lessons or failed levels.
    std::cout << "\nA first push can lose in " << canLose << " of " << counted << " levels without a lesson ("
              << percent(counted == 0 ? 0 : static_cast<double>(canLose) / counted) << "; target "
              << percent(kLeastShareThatCanLose) << ")\n"
              << "Median dead share within " << kNearSteps << " steps: " << percent(median(allDead))
              << " (target 50 %, and 40 % in each world)\n"
              << "Rank correlation of level and effort: target 0.85 in each world, the hardest among its last five\n"
              << "Median steps: target 6, 10, 13 and 16 or more\n"
              << "Median moves a push: target " << movesText(kMostMedianMovesPerPush) << " or fewer in each world\n"
              << "Levels with too many rests (over " << kMostRests << ", or over " << kMostRestsPerStep
              << " a step): " << countOf([](const Measured& l) { return l.restsTooMany(); }) << "\n"
              << "Levels with over " << movesText(kMostMovesPerPush)
              << " moves a push: " << countOf([](const Measured& l) { return l.tooManyMoves(); }) << "\n"
              << "Levels with over " << kMostStrewnObstacles
              << " lone obstacles outside a grid: " << countOf([](const Measured& l) { return l.tooStrewn(); }) << "\n"
              << "Levels whose route leaves the view: "
              << countOf([](const Measured& l) { return !l.outOfView().empty(); }) << "\n"
              << "Levels whose route stops the hero under the step counter or a button, with the most of it hidden: "
              << namesOf(
                     levels, [](const Measured& l) { return !l.underHud().empty(); },
                     [](const Measured& l) { return percent(l.mostHudCover()); })
              << "\n"
              << "Levels with a creature half hidden under the step counter or a button, with the stops: "
              << namesOf(
                     levels, [](const Measured& l) { return l.creatureUnderHud() > 0; },
                     [](const Measured& l) { return std::to_string(l.creatureUnderHud()); })
              << "\n"
              << "Levels that need a skull block broken, or take more steps without: "
              << namesOf(levels, [](const Measured& l) { return l.needsASkullBroken(); })
              << (countOf([](const Measured& l) { return l.needsASkullBroken(); }) < kLeastLevelsThatBreakASkull
                      ? " (too few: target "
                      : " (target ")
              << kLeastLevelsThatBreakASkull << " or more)\n"
              << "Levels whose stored solution loses, on a first visit or a replay: "
              << countOf([](const Measured& l) { return !l.lostReplay().empty(); }) << "\n"
              << "Lessons that a rest fewer or more loses: "
              << countOf([](const Measured& l) { return !l.unforgivingRest.empty(); }) << "\n"
              << "Levels with an undeclared idle block: "
              << countOf([](const Measured& l) { return !l.undeclaredIdle().empty(); }) << "\n"
              << "Levels with over a third of their scenery groups idle: "
              << countOf([](const Measured& l) { return l.sceneryTooIdle(); }) << '\n';
}

// Holds for an empty list as well. An unreadable or unwinnable level fails it through `failure`.
bool allWell(const std::vector<Measured>& levels) {
    return std::ranges::all_of(
        levels, [](const Measured& level) { return level.failure.empty() && level.undeclaredIdle().empty(); });
}

/// What the game must not ship: besides what `allWell` asks, a stored route that leaves the view or loses.
bool allPlayWell(const std::vector<Measured>& levels) {
    // `lostReplay` also covers a stored solution that wins in more than the fewest steps, so such
    // a level fails here as well.
    return allWell(levels) && std::ranges::all_of(levels, [](const Measured& level) {
               return level.outOfView().empty() && level.lostReplay().empty() && level.unforgivingRest.empty();
           });
}

}  // namespace

// The answer is the same for both forms of output, but the targets are printed only in the plain
// one. Leaving out the scenery makes the survey shallower and does not change the answer's
// conditions.
bool report(const std::vector<std::string>& paths, int workers, bool markdown, bool withScenery) {
    std::vector<Measured> levels = readAll(paths);
    surveyAll(levels, workers, withScenery ? Depth::kAll : Depth::kWithoutScenery);
    rehearseAll(levels, workers);
    if (markdown)
        std::cout << "| level | steps | effort | dead near the start | first push can lose | shortest orders "
                     "| rests | idle blocks | idle scenery |\n|---|---|---|---|---|---|---|---|---|\n";
    for (const Measured& level : levels) printLevel(level, markdown);
    if (!markdown) printTargets(levels);
    return allPlayWell(levels);
}

// Prints only the levels with something to complain about, so no output means that all is
// declared. The stored solutions are not played here: one that loses shows up in `report`, not in
// this check.
bool checkIdleBlocks(const std::vector<std::string>& paths, int workers) {
    std::vector<Measured> levels = readAll(paths);
    surveyAll(levels, workers, Depth::kBlocks);
    for (const Measured& level : levels) {
        if (!level.failure.empty()) {
            std::cout << level.name() << ": FAILED: " << level.failure << '\n';
        } else if (!level.undeclaredIdle().empty()) {
            std::cout << level.name() << ": idle " << listOf(level, level.undeclaredIdle())
                      << ": take it away, or declare it in the map property `idle` with a reason\n";
        }
    }
    return allWell(levels);
}

}  // namespace solver
