/*
 * Plays lists of moves in the real game and searches for lists that win there. `rehearse` runs one
 * game in a session of its own and sums it up; the searches vary a route's legs near the place
 * where a game went wrong, then play it again. `findWinningRoute` plays one game after another
 * under the default seed, while the functions that need many games collect attempts and hand them
 * to `rehearseApart`. They match results to attempts by position, so the order in which attempts
 * are added must agree with the order in which games are read.
 */
#include "solver/Rehearsal.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Utils.h"
#include "entities/Hero.h"
#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "interfaces/Hud.h"
#include "interfaces/SoundHud.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "levels/cutscenes/LevelIntroCutscene.h"
#include "platform/display/DrawList.h"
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
    // The reach grows with failure: at `stuck` 0 it goes back 0 or 1 legs, at 40 anything from 0
    // to 6 (40 / 8 + 2 = 7 outcomes).
    const int legsBack = static_cast<int>(dice() % (2 + stuck / kTriesPerLegBack));
    route.vary(std::max(failingLeg - legsBack, 0), dice);
    // An earlier change shifts the hero's timing at the failing leg too, so half the time that leg
    // is varied along with it.
    if (legsBack > 0 && dice() % 2 == 0) route.vary(failingLeg, dice);
}

// `route` is the last version accepted and `trial` a variation of it. A trial is accepted when its
// game gets further than `progress`, or when it is the 150th in a row that does not; the search
// then goes on from that one, even if it is worse, which frees it from a dead end. `furthest`
// plays no part in the choice and serves the error message alone.
Route findWinningRoute(const LevelMap& level, Route route, int steps) {
    // Default construction gives a fixed seed, so the same input repeats the same search.
    std::mt19937 dice;
    Rehearsal furthest{.steps = -1};
    Route trial = route;
    for (int tries = 0, stuck = 0, progress = -1; tries < kMostRehearsals; ++tries) {
        const Rehearsal rehearsal = rehearse(level, trial.moves());
        if (Luck::won(rehearsal, steps)) return trial;
        if (rehearsal.steps > furthest.steps) furthest = rehearsal;
        // Without legs there is nothing to vary, so the first game settles it.
        if (route.legCount() == 0) break;

        // `progress` starts at -1, so the first game is accepted even if it ends at step 0.
        // `stuck` rises only when the left side is false.
        if (rehearsal.steps > progress || ++stuck == kTriesPerDeadEnd) {
            route = trial;
            progress = rehearsal.steps;
            stuck = 0;
        }
        trial = route;
        // The leg is looked up by the progress of the accepted route, not of the trial just lost,
        // since the next trial is a copy of that route.
        varyNear(trial, route.legAfter(progress), stuck, dice);
    }
    throw std::runtime_error("no route wins the real game in " + std::to_string(steps) + " steps; at best, " +
                             (furthest.won ? "it takes " + std::to_string(furthest.steps) : furthest.failure));
}

/// Better moves win more seeds and, among those that win as many, get further in the games they lose.
struct Standing {
    // Must stay the first member: the defaulted comparison goes by declaration order, so {5, 10}
    // beats {4, 90}.
    int wins = 0;
    int progress = 0;
    // The checker of this compiler generation mistakes the defaulted comparison's zero for a null pointer.
    auto operator<=>(const Standing&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Moves that lose under the default seed rank below all that win under it, which have at least one
// win. Progress sums the steps of won games as well; with equal wins these add the same, so the
// lost games decide. For 10 steps, games of 10, 10 and a loss at 4 give {2, 24}.
Standing standingOf(const Luck& luck, int steps) {
    if (!luck.winsDefault(steps)) return {-1, 0};
    Standing standing{luck.wins(steps), 0};
    for (const Rehearsal& game : luck.games) standing.progress += game.steps;
    return standing;
}

// Besides being read by people, this text tells `rehearse` whether the hero is still at the same
// stop: same tile, same step count.
std::string whereIs(const Level& attempt) {
    return "column " + std::to_string(attempt.hero->getTileMidX()) + ", row " +
           std::to_string(attempt.hero->getTileMidY()) + " after " + std::to_string(attempt.LEVEL_STEPS) + " steps";
}

/// The hero's tile lies wholly inside what the camera shows, its shake aside.
bool inView(const Level& attempt) {
    const GameCamera& camera = *attempt.camera;
    const Hero& hero = *attempt.hero;
    return hero.xPos >= camera.x && hero.yPos >= camera.y && hero.xPos + Utils::TILE_WIDTH <= camera.x + camera.WIDTH &&
           hero.yPos + Utils::TILE_HEIGHT <= camera.y + camera.HEIGHT;
}

/// The boxes of the pictures that an object and its children show at full opacity, on the stage.
std::vector<platform::Rect> opaqueBoxes(const platform::DisplayObject& object) {
    // The clip is made so large that parts outside the view still give boxes.
    constexpr double kEverywhere = 1e6;
    platform::DrawList list;
    const platform::Container* parent = object.parent();
    object.draw(list, {.matrix = parent ? parent->stageTransform() : platform::Matrix{},
                       .clip = {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere}});
    std::vector<platform::Rect> boxes;
    const auto vertices = list.vertices();
    // Three vertices make a triangle, and each triangle gives its bounding box. An upright
    // rectangle drawn as two triangles therefore appears twice, which does not alter the ratio in
    // `hiddenShare`.
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        const auto corners = vertices.subspan(first, 3);
        // One corner that is not fully opaque drops the whole triangle, so faded pictures neither
        // hide anything nor count as hidden.
        if (std::ranges::any_of(corners, [](const auto& corner) { return corner.color.a < 255; })) continue;
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
        const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        boxes.push_back({left, top, static_cast<double>(right - left), static_cast<double>(bottom - top)});
    }
    return boxes;
}

/// The step counter and the buttons above the level.
std::vector<platform::Rect> hudBoxes(const Level& attempt) {
    std::vector<platform::Rect> hud;
    const std::array<const platform::DisplayObject*, 3> pieces{&attempt.hud->digit0, &attempt.hud->digit1,
                                                               &attempt.soundHud->hudPanel};
    for (const platform::DisplayObject* piece : pieces) {
        std::ranges::copy(opaqueBoxes(*piece), std::back_inserter(hud));
    }
    return hud;
}

/// The share of an object's picture that the boxes hide, in whole pixels.
double hiddenShare(const platform::DisplayObject& object, const std::vector<platform::Rect>& cover) {
    // A 16 by 16 box with its lowest four rows covered gives 64 of 256, or 0.25. Overlapping cover
    // counts a pixel once, as any one piece is enough. With no opaque pixels the answer is 0,
    // which avoids dividing by zero.
    int pixels = 0;
    int hidden = 0;
    for (const platform::Rect& box : opaqueBoxes(object)) {
        // Boxes of upright pictures lie on whole pixels; each pixel is tested at its middle.
        const auto across = static_cast<int>(box.width);
        const auto down = static_cast<int>(box.height);
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                const platform::Point middle{box.x + column + 0.5, box.y + row + 0.5};
                ++pixels;
                hidden += std::ranges::any_of(cover,
                                              [middle](const platform::Rect& piece) { return piece.contains(middle); });
            }
        }
    }
    return pixels == 0 ? 0 : static_cast<double>(hidden) / pixels;
}

/// A creature of which the step counter or a button hides at least this much is as good as out of sight.
constexpr double kMostlyHidden = 0.5;

bool isCreatureHidden(const Level& attempt, const std::vector<platform::Rect>& hud) {
    return attempt.enemiesManager->anyEnemy([&hud](const Enemy& enemy) {
        return enemy.sprite && enemy.sprite->visible && hiddenShare(*enemy.sprite, hud) >= kMostlyHidden;
    });
}

}  // namespace

Rehearsal rehearse(const LevelMap& level, std::string_view moves, std::uint64_t seed, bool nextOpen) {
    platform::Options options;
    options.seed = seed;
    Session session(options);
    // `levelIndex` takes the world counted from 0, and the next entry is the level after this one.
    // It is set before the level is entered, so that the level finds it open from the start.
    if (nextOpen) Utils::Slot.levelUnlocked.at(GameSlot::levelIndex(level.world - 1, level.number) + 1) = 1;
    enterLevel(session, level.world, level.number, level.map);
    const Level& attempt = *currentLevel(session);
    // Stands when `playMoves` returns normally; an exception replaces it with its own message.
    std::string failure = "the moves end without a win";
    std::string outOfView;
    int underHud = 0;
    std::string firstUnderHud;
    double mostHudCover = 0;
    std::string lastStop;
    bool heroCounted = false;
    bool creatureCounted = false;
    int creatureUnderHud = 0;
    try {
        playMoves(session, moves, [&] {
            if (outOfView.empty() && !inView(attempt)) outOfView = whereIs(attempt);
            // The hero is ready more than once where a run of moves ends, while the camera may still be easing.
            const std::string stop = whereIs(attempt);
            // The new stop is stored and compared with the old one in one go. Both flags must be
            // cleared before either is read below, or a new stop would be taken for one already
            // counted.
            if (std::exchange(lastStop, stop) != stop) heroCounted = creatureCounted = false;
            const std::vector<platform::Rect> hud = hudBoxes(attempt);
            // Comes before the early return for an uncovered hero, as a creature can be hidden
            // while the hero is not.
            if (!creatureCounted && isCreatureHidden(attempt, hud)) {
                creatureCounted = true;
                ++creatureUnderHud;
            }
            const double cover = hiddenShare(*attempt.hero->sprite, hud);
            if (cover == 0) return;
            // Raised before the check for a counted stop: if the hero is 0.2 hidden at first and
            // 0.5 once the camera has moved, that is one stop with a cover of 0.5.
            mostHudCover = std::max(mostHudCover, cover);
            if (std::exchange(heroCounted, true)) return;
            if (underHud++ == 0) firstUnderHud = stop;
        });
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }

    // Being hurt shows in the sounds played, and it spoils a win even when the level's own flag is
    // set.
    const bool hurt = std::ranges::count(session.sounds(), "hero_hurt", &Session::Sound::name) > 0;
    const bool won = attempt.LEVEL_WON_FLAG && !hurt;
    // `steps` is filled in for lost games as well, because the searches measure their progress by
    // it.
    return {.won = won,
            .steps = attempt.LEVEL_STEPS,
            .failure = won ? "" : (hurt ? "the hero is hurt" : failure) + " at " + whereIs(attempt),
            .outOfView = outOfView,
            .underHud = underHud,
            .firstUnderHud = firstUnderHud,
            .mostHudCover = mostHudCover,
            .creatureUnderHud = creatureUnderHud};
}

bool playsOtherwiseOnAReplay(const LevelMap& level) {
    return LevelIntroCutscene::hasLesson(level.world - 1, level.number);
}

std::string findWinningMoves(const LevelMap& level, Route route, int steps) {
    return findWinningRoute(level, std::move(route), steps).moves();
}

int Luck::wins(int steps) const {
    return static_cast<int>(std::ranges::count_if(games, [steps](const Rehearsal& game) { return won(game, steps); }));
}

// Must equal the number of attempts that `addAttempts` adds, since `findSturdyMoves` cuts its
// results by it: 12 seeds give 12 games, or 24 for a lesson.
int gamesPerTry(const LevelMap& level, const Trials& trials) {
    return std::max(trials.seeds, 0) * (playsOtherwiseOnAReplay(level) ? 2 : 1);
}

// The first attempt added is the default seed with the next level locked, the game that
// `Luck::winsDefault` reads from the front. It appends, so several candidates can share one list.
void addAttempts(const LevelMap& level, const std::string& moves, const Trials& trials, std::vector<Attempt>& to) {
    for (const bool nextOpen : {false, true}) {
        if (nextOpen && !playsOtherwiseOnAReplay(level)) break;
        for (int seed = 0; seed < trials.seeds; ++seed) to.push_back({moves, kDefaultSeed + seed, nextOpen});
    }
}

Luck tryLuck(const LevelMap& level, const std::string& moves, const Trials& trials) {
    std::vector<Attempt> attempts;
    addAttempts(level, moves, trials, attempts);
    return {rehearseApart(level, attempts, trials.workers)};
}

// Each run of rests gives four games: one rest fewer and one more, each with the next level locked
// and open. In `x..y.` the runs start at 1 and 4; less the rests before them, they come after
// moves 1 and 2.
std::string unforgivingRest(const LevelMap& level, const std::string& moves, int steps, int workers) {
    if (!playsOtherwiseOnAReplay(level)) return "";
    std::vector<Attempt> attempts;
    std::vector<std::string> changes;
    for (std::size_t rest = moves.find('.'); rest != std::string::npos; rest = moves.find('.', rest)) {
        // A run that reaches the end of the moves finds no other character, so the size stands in
        // and the next search ends the loop.
        const std::size_t end = std::min(moves.find_first_not_of('.', rest), moves.size());
        const std::string after =
            "the rests after move " + std::to_string(rest - std::ranges::count(moves.substr(0, rest), '.'));
        for (const bool doubled : {false, true}) {
            std::string changed = moves;
            if (doubled)
                changed.insert(rest, ".");
            else
                changed.erase(rest, 1);
            for (const bool nextOpen : {false, true}) {
                attempts.push_back({changed, kDefaultSeed, nextOpen});
                // Kept in step with `attempts`, so that game `i` is described by `changes[i]`.
                changes.push_back((doubled ? "with one more of " : "without one of ") + after +
                                  (nextOpen ? ", with the next level open, " : ", "));
            }
        }
        rest = end;
    }
    const std::vector<Rehearsal> games = rehearseApart(level, attempts, workers);
    for (std::size_t i = 0; i < games.size(); ++i) {
        // A change that still wins but in another number of steps is reported too.
        if (!Luck::won(games[i], steps))
            return changes[i] +
                   (games[i].won ? "it takes " + std::to_string(games[i].steps) + " steps" : games[i].failure);
    }
    return "";
}

SturdyMoves findSturdyMoves(const LevelMap& level, Route route, int steps, const Trials& trials) {
    route = findWinningRoute(level, std::move(route), steps);
    Luck luck = tryLuck(level, route.moves(), trials);
    // The dice are thrown here, before the games are handed out, so the number of workers does not
    // affect the candidates.
    std::mt19937 dice;
    for (int round = 0, stuck = 0; round < kMostRounds && stuck < kRoundsWithoutGain; ++round) {
        std::vector<int> losing;
        // An index into the games rather than a seed: for a lesson with 12 seeds, 12 is the
        // default seed again with the next level open.
        for (int seed = 0; seed < std::ssize(luck.games); ++seed) {
            if (!Luck::won(luck.games[seed], steps)) losing.push_back(seed);
        }
        if (losing.empty()) break;

        // All candidates start from the same best route, and each is varied where a losing game
        // picked by the dice ended.
        std::vector<Route> candidates(kRoutesPerRound, route);
        std::vector<Attempt> attempts;
        for (Route& candidate : candidates) {
            const Rehearsal& loss = luck.games[losing[dice() % losing.size()]];
            varyNear(candidate, route.legAfter(loss.steps), stuck, dice);
            addAttempts(level, candidate.moves(), trials, attempts);
        }
        const std::vector<Rehearsal> games = rehearseApart(level, attempts, trials.workers);

        const Standing before = standingOf(luck, steps);
        const int each = gamesPerTry(level, trials);
        ++stuck;
        for (int i = 0; i < kRoutesPerRound; ++i) {
            // Candidate `i` owns the games from `i * each` up to the next multiple: with 12 each,
            // candidate 2 has games 24 to 35.
            Luck candidateLuck{{games.begin() + i * each, games.begin() + (i + 1) * each}};
            const Standing standing = standingOf(candidateLuck, steps);
            // A tie is accepted, so the search can drift among equals. The comparison is with the
            // best so far, which may be an earlier candidate of this round.
            if (standing < standingOf(luck, steps)) continue;
            // Only a gain over the start of the round counts, otherwise ties would keep the search
            // going without end in sight.
            if (standing > before) stuck = 0;
            // The route and its luck change together, as the steps in `luck` are used to find legs
            // in `route`.
            route = candidates[i];
            luck = std::move(candidateLuck);
        }
    }
    return {route.moves(), std::move(luck)};
}

}  // namespace solver
