#include "playtest/Moves.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/movements/MovementsManager.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"
#include "playtest/Steering.h"
#include "states/LevelState.h"

namespace {

constexpr std::string_view kLettersByDirection = ".dlur";
constexpr char kRest = '.';
constexpr int kRestFrames = 12;

constexpr double kFullDrag = 8;       // Logical pixels.
constexpr double kLongestDrag = 7.5;  // Full power still, and too short for the stick's origin to follow.
constexpr int kPatienceFrames = 30;   // Longer than the hold at the start of a push.
constexpr double kLeastProgress = 0.25;
constexpr int kLongestWait = 3600;

/// Plays one attempt. It runs no frame after the attempt is over, so the level outlives it.
class Player {
public:
    Player(Session& session, LevelState& screen, const std::function<void()>& whenReady)
        : session_(session), screen_(screen), level_(*screen.level), hero_(*level_.hero), whenReady_(whenReady) {}

    bool isOver() const { return level_.LEVEL_WON_FLAG || level_.GAME_OVER_FLAG; }

    /// Returns when the hero stands still and listens, or the attempt is over.
    void getReady() {
        session_.up();
        if (hero_.IS_HERO_ON_ICE && hero_.isIn(Hero::IS_STANDING_STATE)) stopSliding();
        for (int frames = 0; !isOver() && !(isListening() && hero_.isIn(Hero::IS_STANDING_STATE)); ++frames) {
            if (frames == kLongestWait) throw std::runtime_error("the level never allowed input");
            runFrame();
        }
        if (whenReady_ && !isOver()) whenReady_();
    }

    void rest(int frames) {
        for (int i = 0; i < frames && !isOver(); ++i) runFrame();
        getReady();
    }

    /// Answers how many of the tiles were left when the way was blocked.
    int go(int direction, int tiles) {
        while (tiles > 0 && !isOver()) {
            const Steering steering(hero_, direction, tiles);
            const bool blocked = !drag(steering);
            // A teleport takes the stick away. What is left of the run goes on from its far end.
            tiles = isListening() && !blocked ? 0 : steering.tilesRemaining();
            settle();
            if (blocked && !isOver()) return std::max(tiles, 1);
        }
        return 0;
    }

private:
    bool isListening() const { return !level_.BLOCK_INPUT && !Utils::FreezeOn; }

    void runFrame() {
        if (!screen_.stateMachine.is(LevelState::IS_UPDATING_STATE))
            throw std::runtime_error("the level is not running");
        session_.wait(1);
    }

    /// Holds the stick until the steering lets go or input is taken away. False when the hero gets nowhere.
    bool drag(const Steering& steering) {
        putFingerDown();
        double nearest = steering.distance();
        for (int stalled = 0, waited = 0; isListening() && !isOver();) {
            const std::optional<platform::Point> stick = steering.nextStick();
            if (!stick) break;
            holdStick(*stick);
            runFrame();
            if (steering.distance() < nearest - kLeastProgress) {
                nearest = steering.distance();
                stalled = 0;
            } else if (isWayAboutToOpen() && ++waited < kLongestWait) {
                stalled = 0;
            } else if (++stalled == kPatienceFrames) {
                return steering.tilesRemaining() <= 0;
            }
        }
        return true;
    }

    /// On ice the hero keeps its speed, even against a wall. Pulling back turns it round, and every turn stops it dead.
    void stopSliding() {
        const auto speed = [this] { return std::hypot(hero_.xVel, hero_.yVel); };
        if (speed() == 0) return;
        const Entity::Step facing = Entity::stepOf(hero_.DIRECTION);
        putFingerDown();
        for (int frames = 0; speed() > 0 && isListening() && frames < kLongestWait; ++frames) {
            holdStick({-hero_.xVel / speed(), -hero_.yVel / speed()});
            runFrame();
        }
        if (isListening()) {
            holdStick({1.0 * facing.x, 1.0 * facing.y});
            runFrame();
        }
        session_.up();
    }

    void putFingerDown() { touchAt(Utils::SCREEN_WIDTH / 2.0, Utils::SCREEN_HEIGHT / 2.0, &Session::down); }

    void holdStick(platform::Point stick) {
        const double length = std::min(kFullDrag, kLongestDrag / std::max(stick.length(), kLeastProgress));
        const platform::Point origin = level_.movementsManager->swipeControl.origin();
        touchAt((origin.x + stick.x * length) * Utils::GFX_SCALE, (origin.y + stick.y * length) * Utils::GFX_SCALE,
                &Session::move);
    }

    /// The finger goes where the window shows a point of the stage, which a window wider than a phone places apart.
    void touchAt(double stageX, double stageY, void (Session::*touch)(double, double)) {
        const platform::Rect& screen = session_.runtime().screen();
        (session_.*touch)(screen.x + stageX, screen.y + stageY);
    }

    /// A lesson still holds pushing back, or the block ahead is on its way out.
    bool isWayAboutToOpen() const {
        const Block* block = level_.blocksManager->getBlockInFrontOf(hero_);
        if (block == nullptr) return false;
        return (!hero_.CAN_PUSH && block->IS_PUSHABLE) ||
               block->stateMachine.isAnyOf(Block::IS_DISAPPEARING_STATE, Block::IS_CRUSHING_STATE);
    }

    /// Lifts the finger and lets the level see where the hero has ended up.
    void settle() {
        getReady();
        rest(1);
    }

    Session& session_;
    LevelState& screen_;
    Level& level_;
    Hero& hero_;
    const std::function<void()>& whenReady_;
};

std::string lowerCaseMoves(std::string_view moves) {
    std::string letters;
    for (const char move : moves) {
        letters += static_cast<char>(std::tolower(static_cast<unsigned char>(move)));
        if (kLettersByDirection.find(letters.back()) == std::string_view::npos) {
            throw std::runtime_error("move " + std::to_string(letters.size()) + " is none of l, u, r, d and .");
        }
    }
    return letters;
}

LevelState& runningLevel(Session& session) {
    if (!session.runtime().isActive()) throw std::runtime_error("the application is in the background");
    if (const LevelState* screen = currentLevelScreen(session); screen && screen->isResuming()) session.wait(1);
    session.waitUntil([] { return !Utils::RepeatOn || Utils::PauseOn; });
    if (currentLevel(session) == nullptr) throw std::runtime_error("no level is running");
    if (Utils::PauseOn || Utils::CheckPause) throw std::runtime_error("the level is paused");
    return *currentLevelScreen(session);
}

}  // namespace

void playMoves(Session& session, std::string_view moves, const std::function<void()>& whenReady) {
    const std::string letters = lowerCaseMoves(moves);
    Player player(session, runningLevel(session), whenReady);
    player.getReady();
    for (std::size_t first = 0, end = 0; first < letters.size() && !player.isOver(); first = end) {
        const char letter = letters[first];
        end = std::min(letters.find_first_not_of(letter, first), letters.size());
        const auto count = static_cast<int>(end - first);
        if (letter == kRest) {
            player.rest(count * kRestFrames);
        } else if (const int left = player.go(static_cast<int>(kLettersByDirection.find(letter)), count); left > 0) {
            // A hero sent the wrong way may have more tiles to go than the run had: the run's first is blocked.
            const std::size_t blocked = end - static_cast<std::size_t>(std::min(left, count));
            throw BlockedMove("move " + std::to_string(blocked + 1) + " (" + letter + ") is blocked");
        }
    }
}
