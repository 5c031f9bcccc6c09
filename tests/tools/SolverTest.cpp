/*
 * Solves small hand-drawn boards and holds the answers against the real game. A map is read into a
 * puzzle, the puzzle is solved, the solution becomes a string of moves through a route, and a
 * rehearsal plays that string in the game. Boards with dangers or creatures go further: their
 * moves are searched for by playing, then tried over several seeds. The remaining tests rewrite
 * map files in a temporary folder and count the stops at which something is hidden at the top of
 * the screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "platform/runtime/Files.h"
#include "solver/Apart.h"
#include "solver/Refresh.h"
#include "solver/Rehearsal.h"
#include "support/Board.h"

namespace {

using namespace solver;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Below zero, so it cannot be confused with a real number of steps.
constexpr int kNoWin = -1;

/// The markers of a map file whose hero pushes a food up onto its blanket, and its end.
constexpr const char* kFoodBelowItsBlanket = R"(
 <objectgroup name="markers">
  <object type="LevelStartScript" x="0" y="0"/>
  <object type="LevelEndScript" x="336" y="432"/>
  <object type="HeroScript" x="168" y="264"/>
  <object type="FoodBlockScript1" x="168" y="216"/>
  <object type="LevelCompleteCollisionScript1" x="168" y="168"/>
 </objectgroup>
</map>)";

/// The solver's answer, once the real game has been won in that many steps.
int provenSteps(const std::vector<std::string_view>& rows, const BoardSetup& setup = {}) {
    const LevelMap level{Board::mapOf(rows, setup)};
    const Puzzle puzzle = readPuzzle(level);
    const std::optional<Solution> solution = solve(puzzle);
    // The game is not asked to confirm that a board has no win; that answer is the solver's alone.
    if (!solution) return kNoWin;
    const Rehearsal rehearsal = rehearse(level, Route(puzzle, *solution).moves());
    // A lost rehearsal fails the test but does not end it, so the solver's number is still
    // returned and compared.
    EXPECT_TRUE(rehearsal.won) << rehearsal.failure;
    EXPECT_EQ(rehearsal.steps, solution->steps);
    return solution->steps;
}

TEST(Solver, FindsTheFewestSteps) {
    // Steps count the tiles pushed, not those walked. In "F.o..@" the hero walks round to the far
    // side of the food for nothing and pushes it two tiles. In "@FF.oo" both foods have three
    // tiles to go, and one push of three moves them together.
    const struct {
        const char* trick;
        int steps;
        std::vector<std::string_view> rows;
    } cases[] = {
        {"pushing in from the ring", 2, {"F.o..@"}},
        {"a chain moves two foods for one step", 3, {"@FF.oo"}},
        {"a pair moves two foods for one step", 2, {"@.F.o", ".VF.o"}},
        {"food cannot push a weight", kNoWin, {"#######", "@F2o..#", "#######"}},
        {"unless a weight leads", 2, {"#######", "@2F2o.#", "#######"}},
        {"a one-axis block bars the lane", kNoWin, {"#######", "@F|o..#", "#######"}},
        {"a spiked block needs a go-between", 2, {"#######", "@cxF.o#", "#######"}},
        {"and cannot be pushed without", kNoWin, {"#######", "@.xF.o#", "#######"}},
        {"food survives passing over spikes", 2, {"#######", "@cF^o.#", "#######"}},
        {"the hero does not", kNoWin, {"#######", "@.F^o.#", "#######"}},
        {"joined stars clear the lane", 2, {"######", "@*.*Fo#", "######"}},
        {"a vase breaks on spikes", 3, {"#######", "@vv^###", "##.Fo##", "#######"}},
        {"a teleport leads behind the food", 1, {"#####", "#@T##", "#####", "#TFo#", "#####"}},
        {"a plate holds the door", 3, {"#######", "#kc@###", "###.FDo", "#######"}},
    };
    for (const auto& [trick, steps, rows] : cases) {
        SCOPED_TRACE(trick);
        EXPECT_EQ(provenSteps(rows), steps);
    }
}

TEST(Solver, WalksRoundSceneryInTheRing) {
    // The food is in column 4, row 5, so the hero has to push from column 3, row 5. The two rocks
    // close that tile from above and below, yet it can still be entered from column 2.
    BoardSetup setup{.markers = {markerAt("RockBlockScript1", 3, 4), markerAt("RockBlockScript1", 3, 6)}};
    EXPECT_EQ(provenSteps({"F.o..@"}, setup), 2);
    // The man stands on that last way in.
    setup.markers.push_back(characterAt("OldManNPCScript1", 2, 5));
    // The rocks also bar the pushing places one row up and one row down, so the food goes two rows
    // off, two tiles to the right and two rows back, which makes 6.
    EXPECT_EQ(provenSteps({"F.o..@"}, setup), 6);  // The food has to leave its row first.
}

TEST(Solver, RefusesWhatItCannotAnswerFor) {
    const LevelMap level{Board::mapOf({"@F.o"}, {.markers = {markerAt("TestBlockScript5", 3, 8)}})};
    // The message has to name the tile, so that whoever drew the map can find the marker.
    EXPECT_THAT([&] { readPuzzle(level); }, ThrowsMessage<platform::MapError>(HasSubstr("column 3, row 8")));
    // A search cut off by its limit of 10 must throw, since an empty answer would be read as a
    // board without a win.
    EXPECT_THROW(solve(readPuzzle({Board::mapOf({"@......", ".F.F...", "", "", ".....oo"})}), 10), std::runtime_error);
}

TEST(Solver, WaitsForItsChanceToGetPastDanger) {
    const BoardSetup setup{
        .markers = {markerAt("RockBlockScript1", 3, 6), markerAt("CastleSpikesCollisionScript1", 5, 6),
                    markerAt("CastleSpikesCollisionScript2", 8, 6), characterAt("GhostScript1", 11, 10, Entity::UP)}};
    const LevelMap level{Board::mapOf({"#######", "@......", "#######", "....o.F"}, setup)};
    const Puzzle puzzle = readPuzzle(level);
    const Route route(puzzle, solve(puzzle).value());

    // The bare route takes no account of timing, and that gets the hero hurt. This shows that the
    // next check needs moves other than the route's own.
    EXPECT_THAT(rehearse(level, route.moves()).failure, HasSubstr("hurt"));
    EXPECT_TRUE(rehearse(level, findWinningMoves(level, route, 2)).won);

    // Games played apart tell the same as those played here, seed for seed.
    const Trials trials{.seeds = 4, .workers = 3};
    const SturdyMoves sturdy = findSturdyMoves(level, route, 2, trials);
    ASSERT_EQ(sturdy.luck.games.size(), 4u);
    for (int seed = 1; seed <= 4; ++seed) {
        // Seeds start at 1 and the list at 0, so the game of seed 1 is games[0].
        const Rehearsal& apart = sturdy.luck.games[seed - 1];
        const Rehearsal here = rehearse(level, sturdy.moves, seed);
        EXPECT_EQ(std::tie(apart.won, apart.steps, apart.failure), std::tie(here.won, here.steps, here.failure));
    }
    EXPECT_EQ(sturdy.luck.wins(2), 4);
    // The bare route loses under all four seeds, so the wins above come from the moves and not
    // from kind seeds.
    EXPECT_EQ(tryLuck(level, route.moves(), trials).wins(2), 0);
}

TEST(Solver, PrefersMovesThatWinWhateverTheCreaturesLuck) {
    // A carp out of water flops to a tile it picks at random, right where the hero has to walk.
    const BoardSetup setup{.markers = {characterAt("KoiCarpScript1", 8, 13)}};
    const LevelMap level{Board::mapOf(
        {".......", ".....o.", ".......", ".......", ".......", ".......", ".......", ".....F.", "@......"}, setup)};
    const Puzzle puzzle = readPuzzle(level);
    const Solution solution = solve(puzzle).value();
    const Route route(puzzle, solution);
    const Trials trials{.seeds = 4, .workers = 3};

    const Luck lucky = tryLuck(level, findWinningMoves(level, route, solution.steps), trials);
    EXPECT_TRUE(lucky.winsDefault(solution.steps));
    // Winning the default game while losing with some other seed shows that luck matters on this
    // board. Without that, the check on the sturdy moves would prove little.
    EXPECT_LT(lucky.wins(solution.steps), trials.seeds);

    const SturdyMoves sturdy = findSturdyMoves(level, route, solution.steps, trials);
    EXPECT_EQ(sturdy.luck.wins(solution.steps), trials.seeds) << sturdy.moves;
}

TEST(Solver, RefreshesAMapFileAndThenLeavesItAlone) {
    const platform::TemporaryFolder folder;
    const std::string path = folder.path() + "/Map2_3.tmx";
    const std::string objects = kFoodBelowItsBlanket;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the map is read.
    std::ofstream(path) << R"(<map orientation="orthogonal" width="15" height="19" tilewidth="24" tileheight="24">)"
                        << objects;

    EXPECT_FALSE(refreshMap(path, Mode::kCheck).upToDate);
    EXPECT_FALSE(refreshMap(path, Mode::kCountSeeds).upToDate);
    // Neither checking nor counting seeds may write to the file.
    EXPECT_TRUE(platform::MapFile::load(path).properties.empty());
    refreshMap(path, Mode::kRefresh);
    const std::map<std::string, std::string> right{{"solution", "uuu"}, {"steps", "2"}};
    EXPECT_EQ(platform::MapFile::load(path).properties, right);
    const std::string refreshed = platform::readFile(path);
    // What follows the map tag has to come through the rewrite character for character.
    EXPECT_THAT(refreshed, testing::EndsWith(objects));
    EXPECT_TRUE(refreshMap(path, Mode::kCheck).upToDate);
    const Verdict counted = refreshMap(path, Mode::kCountSeeds, {.seeds = 3});
    EXPECT_EQ(std::tie(counted.upToDate, counted.seedsWon, counted.seedsTried), std::make_tuple(true, 3, 3));

    // Now both properties are present but wrong, so they have to be replaced and not added.
    std::ofstream(path) << withProperty(withProperty(refreshed, "steps", "int", "7"), "solution", "", "d");
    // The verdict tells how the file was found, not how it was left: it is false here although the
    // file is right afterwards.
    EXPECT_FALSE(refreshMap(path, Mode::kRefresh).upToDate);
    EXPECT_EQ(platform::readFile(path), refreshed);
}

TEST(Solver, CutsRestsThatTheSolutionDoesNotNeed) {
    const platform::TemporaryFolder folder;
    const std::string path = folder.path() + "/Map2_3.tmx";
    std::ofstream(path) << R"(<map orientation="orthogonal" width="15" height="19" tilewidth="24" tileheight="24">
 <properties>
  <property name="steps" type="int" value="2"/>
  <property name="solution" value="..u....uu.."/>
 </properties>)" << kFoodBelowItsBlanket;
    // The stored solution has 11 characters, of which three are moves, so 8 rests go.
    EXPECT_EQ(trimRests(path, {.seeds = 2}), std::make_pair(8, 0));
    EXPECT_EQ(platform::MapFile::load(path).properties.at("solution"), "uuu");
}

TEST(Solver, CountsTheStopsAtWhichTheStepCounterOrAButtonHidesTheHero) {
    // Two rows up is the path round the board, under the top of the screen.
    const LevelMap level{Board::mapOf({"......@", ".......", ".......", "F.o...."})};
    const struct {
        const char* moves;
        int stops;
    } cases[] = {{"lll", 0}, {"uu", 1}, {"uurr..ll", 3}};
    for (const auto& [moves, stops] : cases) {
        SCOPED_TRACE(moves);
        const Rehearsal rehearsal = rehearse(level, moves);
        EXPECT_EQ(rehearsal.underHud, stops);
        // Without a stop there is no first place and no cover to look at.
        if (stops == 0) continue;
        // The hero starts in column 10, row 5 and walks up two rows. Walking costs nothing, hence
        // 0 steps.
        EXPECT_EQ(rehearsal.firstUnderHud, "column 10, row 3 after 0 steps");
        EXPECT_GT(rehearsal.mostHudCover, 0);
        EXPECT_LT(rehearsal.mostHudCover, 0.5);  // The top of its head.

        // The details of the stops must survive being played apart, not just the outcome.
        const Rehearsal apart = rehearseApart(level, {{moves}}, 1).at(0);
        EXPECT_EQ(std::tie(apart.underHud, apart.firstUnderHud, apart.mostHudCover, apart.failure),
                  std::tie(rehearsal.underHud, rehearsal.firstUnderHud, rehearsal.mostHudCover, rehearsal.failure));
    }
}

TEST(Solver, CountsTheStopsAtWhichACreatureIsHalfHiddenAtTheTop) {
    // A ghost that walks the path round the board, along the top or along the bottom.
    for (const int row : {3, 14}) {
        SCOPED_TRACE(row);
        const BoardSetup setup{.markers = {characterAt("GhostScript1", 7, row, Entity::RIGHT)}};
        const LevelMap level{Board::mapOf({"F.o....", ".......", ".......", "......@"}, setup)};
        // Stepping to and fro pushes nothing and gives the ghost ten moves' time to walk.
        const Rehearsal rehearsal = rehearse(level, "lrlrlrlrlr");
        // Both sides are truth values: stops are expected for the top row and none for the bottom
        // one.
        EXPECT_EQ(rehearsal.creatureUnderHud > 0, row == 3);
        EXPECT_EQ(rehearseApart(level, {{"lrlrlrlrlr"}}, 1).at(0).creatureUnderHud, rehearsal.creatureUnderHud);
    }
}

}  // namespace
