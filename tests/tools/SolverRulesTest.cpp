// The solver restates the game's rules on tiles. These tests play random boards in both, and compare.

#include <gtest/gtest.h>

#include <random>

#include "solver/Rehearsal.h"
#include "solver/Rules.h"
#include "support/Board.h"

namespace {

using namespace solver;

constexpr int kBoards = 40;
constexpr int kMovesPerBoard = 30;

/// A crowded corner of the board, with a random few of the game's mechanics.
class RandomBoard {
public:
    static constexpr int kSide = 6;

    // The seed alone decides the board, so a seed printed by a failing test brings the same board
    // back.
    explicit RandomBoard(unsigned seed) : dice(seed) {
        // These seven symbols are always placed. With all the mechanics drawn as well, 23 more
        // follow, and 30 symbols still fit on the 36 tiles, so the search for an empty tile in
        // scatter can end. Adding mechanics must keep the total within 36.
        scatter("@FFoo#c");
        for (const char* mechanic : {"223", "-|", "**", "***", "x", "^^v", "TT", "Dk", "Dk**", "k"}) {
            if (dice() % 3 == 0) scatter(mechanic);
        }
        for (const char* pair : {"ArcadeHorBlockScript1", "ArcadeHorBlockScript2"}) maybeAddPair(pair, {1, 0});
        for (const char* pair : {"ArcadeVerBlockScript1", "ArcadeVerBlockScript2"}) maybeAddPair(pair, {0, -1});
    }

    // The views point into picture_, so they must not outlive this object.
    std::vector<std::string_view> rows() const { return {picture_.begin(), picture_.end()}; }

    // Public because the move-by-move test goes on drawing its moves from the same dice after the
    // board is made.
    std::mt19937 dice;
    BoardSetup setup;

private:
    char& at(Tile tile) { return picture_[tile.row][tile.column]; }
    // Braces evaluate their values from left to right, so the column is drawn before the row
    // whatever the compiler.
    Tile anyTile() { return {static_cast<int>(dice() % kSide), static_cast<int>(dice() % kSide)}; }

    void scatter(std::string_view symbols) {
        for (const char symbol : symbols) {
            Tile tile = anyTile();
            while (at(tile) != '.') tile = anyTile();
            at(tile) = symbol;
        }
    }

    // Leaves the pair out when it does not fit, instead of drawing again.
    void maybeAddPair(const char* className, Tile toOtherHalf) {
        const Tile half = anyTile();
        const Tile other = half + toOtherHalf;
        // The other half lies to the right or above, so these two edges are the ones it can cross.
        // They are tested first, because at() would otherwise index outside the picture.
        if (other.row < 0 || other.column == kSide || at(half) != '.' || at(other) != '.') return;
        // Both halves are marked so that a later pair cannot land on them. The marker is placed
        // for the first half only, and in map tiles, hence the setup's column and row on top.
        at(half) = at(other) = 'h';
        setup.markers.push_back(markerAt(className, setup.column + half.column, setup.row + half.row));
    }

    std::vector<std::string> picture_{kSide, std::string(kSide, '.')};
};

/// The weight of the block on each tile of the board, with food in capitals, and the hero's tile.
template <typename Describe>
std::string draw(Tile hero, Describe describe) {
    // Game and model are drawn by this one function, so their texts can be compared as they are
    // and a mismatch prints both boards in full.
    std::string text = "hero " + std::to_string(hero.column) + "," + std::to_string(hero.row);
    for (int row = LevelData::TOP_LIMIT; row <= LevelData::BOTTOM_LIMIT; ++row) {
        text += '\n';
        for (int column = LevelData::SX_LIMIT; column <= LevelData::DX_LIMIT; ++column) text += describe({column, row});
    }
    return text;
}

std::string drawGame(Board& board) {
    return draw({board.hero().getTileMidX(), board.hero().getTileMidY()}, [&](Tile tile) {
        const Block* block = board.blockAt(tile.column, tile.row);
        // A block that cannot be pushed is drawn like an empty tile, so the comparison covers only
        // what can move.
        if (block == nullptr || !block->traits.pushable) return '.';
        return block->is(BlockKind::FoodBlock) ? 'F' : static_cast<char>('0' + block->WEIGHT);
    });
}

std::string drawModel(const Puzzle& puzzle, const Position& position) {
    return draw(position.hero, [&](Tile tile) {
        const Layout& layout = position.layout;
        if (!layout.occupied.contains(tile)) return '.';
        // The weight becomes one digit, 2 giving '2', just as in drawGame.
        return layout.foods.contains(tile) ? 'F' : static_cast<char>('0' + puzzle.kindAt(layout, tile).weight);
    });
}

bool wouldHurt(const Puzzle& puzzle, const Layout& layout, Tile tile) {
    return puzzle.spikes.contains(tile) ||
           (layout.occupied.contains(tile) && puzzle.kindAt(layout, tile).role == PieceKind::Role::kSpiked);
}

/// Walks a tile or pushes up to `most`, and answers how many tiles to ask of the game; 0 for a move best left out.
int moveInModel(const Puzzle& puzzle, Position& position, Tile step, int most) {
    const Rules rules(puzzle);
    const Tile ahead = position.hero + step;
    // Nothing has changed in the position yet, so the caller can skip the move in the model and in
    // the game alike.
    if (wouldHurt(puzzle, position.layout, ahead) || !TileSet::isInArena(ahead)) return 0;
    if (rules.walk(position, step)) return 1;

    // The push goes tile by tile and stops early when the model refuses or the board is won. With
    // most at 3 and a wall after two tiles, the answer is 2, and the game is asked for just those
    // two.
    int tiles = 0;
    while (tiles < most && !rules.isWon(position.layout) && rules.advance(position, step, tiles > 0)) ++tiles;
    // Resting waits until the whole push is over. A won position is left as it is.
    if (tiles > 0 && !rules.isWon(position.layout)) rules.rest(position);
    // A push that the model refuses at once still counts as 1, so the game has to try it too and
    // the boards are compared afterwards.
    return std::max(tiles, 1);
}

TEST(SolverRules, AgreeWithTheGameMoveByMove) {
    for (unsigned seed = 0; seed < kBoards; ++seed) {
        RandomBoard random(seed);
        const Puzzle puzzle = readPuzzle({Board::mapOf(random.rows(), random.setup)});
        const Rules rules(puzzle);
        Position position = puzzle.start;
        // The model settles before the first move, as the game does during its four opening dots.
        rules.rest(position);

        Board board(random.rows(), random.setup);
        std::string played = "....";
        board.play(played);
        // Once food breaks, the game may put a new block anywhere.
        for (int move = 0; move < kMovesPerBoard && position.layout.foods.size() == puzzle.foodCount; ++move) {
            const Direction direction = kDirections[random.dice() % kDirections.size()];
            const int tiles = moveInModel(puzzle, position, direction.step, static_cast<int>(1 + random.dice() % 3));
            // A skipped move still uses up one of the thirty tries.
            if (tiles == 0) continue;
            board.play(std::string(tiles, direction.letter));
            board.play("....");
            // The whole history is kept, since the trace needs it to replay a mismatch from the
            // start.
            played += std::string(tiles, direction.letter) + "....";

            SCOPED_TRACE(testing::PrintToString(random.rows()) + " seed " + std::to_string(seed) + " " + played);
            ASSERT_EQ(drawGame(board), drawModel(puzzle, position));
            ASSERT_EQ(board.won(), rules.isWon(position.layout));
            if (board.won()) break;
        }
    }
}

/// The fewest steps by plain breadth-first search over single moves, without estimate or merged positions.
std::optional<int> stepsByBruteForce(const Puzzle& puzzle, int most) {
    const Rules rules(puzzle);
    // Positions wait in buckets by the steps spent on them. Buckets are emptied in rising order,
    // so the first win taken out has the fewest steps.
    std::vector<std::vector<Position>> bySteps(most + 1);
    rules.rest(bySteps[0].emplace_back(puzzle.start));
    std::set<std::tuple<decltype(Layout::pieces), bool, Tile>> seen;
    for (int steps = 0; steps <= most; ++steps) {
        while (!bySteps[steps].empty()) {
            // A copy, because walking adds to this same bucket and may move its contents.
            const Position here = bySteps[steps].back();
            bySteps[steps].pop_back();
            if (rules.isWon(here.layout)) return steps;
            // Positions are marked when taken out, not when added: one may be queued for three
            // steps first and then be reached in two, and the cheaper one has to count.
            if (!seen.emplace(here.layout.pieces, here.layout.doorLightsStars, here.hero).second) continue;
            for (const Direction& direction : kDirections) {
                Position next = here;
                // Walking costs no step, so the new position joins the bucket being emptied.
                if (rules.walk(next, direction.step)) bySteps[steps].push_back(next);
                next = here;
                // The bound on steps + tiles also keeps the index within the most + 1 buckets.
                for (int tiles = 1; steps + tiles <= most && rules.advance(next, direction.step, tiles > 1); ++tiles) {
                    // The hero may stop after any tile of the push. The stopped copy is put to
                    // rest, while next stays in motion for the following tile.
                    Position& stopped = bySteps[steps + tiles].emplace_back(next);
                    if (!rules.isWon(stopped.layout)) rules.rest(stopped);
                }
            }
        }
    }
    return std::nullopt;
}

/// Nothing for a board that has no win, or takes long to solve.
std::optional<Solution> solveIfEasy(const Puzzle& puzzle, std::size_t patience) {
    try {
        return solve(puzzle, patience);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

TEST(SolverRules, SolutionsWinTheGameInTheirSteps) {
    int solved = 0;
    for (unsigned seed = 0; seed < kBoards; ++seed) {
        const RandomBoard random(seed);
        const LevelMap level{Board::mapOf(random.rows(), random.setup)};
        const Puzzle puzzle = readPuzzle(level);
        const std::optional<Solution> solution = solveIfEasy(puzzle, 20000);
        if (!solution) continue;

        ++solved;
        const std::string moves = Route(puzzle, *solution).moves();
        SCOPED_TRACE(testing::PrintToString(random.rows()) + " seed " + std::to_string(seed) + " " + moves);
        const Rehearsal rehearsal = rehearse(level, moves);
        EXPECT_TRUE(rehearsal.won) << rehearsal.failure;
        EXPECT_EQ(rehearsal.steps, solution->steps);
    }
    // Unsolved boards are skipped, so without this floor of ten the test could pass having checked
    // nothing.
    EXPECT_GE(solved, kBoards / 4);
}

TEST(SolverRules, BruteForceFindsNoShorterWin) {
    int solved = 0;
    for (unsigned seed = 0; seed < kBoards * 3; ++seed) {
        const RandomBoard random(seed);
        Puzzle puzzle = readPuzzle({Board::mapOf(random.rows(), random.setup)});
        // Brute force tries every place for the hero, so the room is cut down to the picture and the ring beside it.
        std::erase_if(puzzle.floor, [&](Tile tile) {
            // With the picture's corner at column 4, row 5, tile 10,7 becomes 6,2 and is cut,
            // while 3,7 becomes -1,2 and stays as part of the ring on the left.
            const Tile inPicture = tile - Tile{random.setup.column, random.setup.row};
            const bool cut = inPicture.row < 0 || std::max(inPicture.row, inPicture.column) >= RandomBoard::kSide;
            // Lanes lose the same tiles as the floor, so that the solver and the brute force work
            // on the same smaller room.
            if (cut) puzzle.lanes -= TileSet(tile);
            return cut;
        });
        if (const std::optional<Solution> solution = solveIfEasy(puzzle, 300)) {
            ++solved;
            // The search looks no further than the solver's own count, so it ends with a shorter
            // win, an equal one or nothing, and only an equal one passes.
            EXPECT_EQ(stepsByBruteForce(puzzle, solution->steps), solution->steps) << "seed " << seed;
        }
    }
    EXPECT_GE(solved, 3);
}

}  // namespace
