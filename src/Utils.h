#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game_utils/GameSlot.h"
#include "game_utils/Numbers.h"
#include "platform/Geometry.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/Chance.h"

namespace platform {
class Container;
class PhysicsWorld;
class Runtime;
class Stage;
}  // namespace platform

/// The game's global state. `Reset` and `Init` give every run of the application the same start.
class Utils {
public:
    static constexpr int TILE_WIDTH = 24;
    static constexpr int TILE_HEIGHT = 24;
    static constexpr int HALF_TILE_WIDTH = 12;
    static constexpr int HALF_TILE_HEIGHT = 12;
    static constexpr double m_scale = 30;  ///< Pixels to a metre of the physics world.
    static constexpr int MAX_WORLD = 3;
    static constexpr int HERO_AMOUNTS = 11;
    static constexpr int BOOK_PAGES = 43;
    static constexpr int CurrentSlot = 0;

    /// The back key, quitting and the music behave as on an Android phone, on the desktop too.
    static constexpr bool IS_ANDROID = true;
    static constexpr const char* VERSION_STRING = "1.0.4";
    static constexpr const char* VERSION_STRING_ANDROID = "1.0.3";

    // The device.
    static inline platform::Runtime* runtime = nullptr;
    static inline platform::Stage* rootStage = nullptr;
    static inline int SCREEN_WIDTH = 0;  ///< In device pixels.
    static inline int SCREEN_HEIGHT = 0;
    static inline double GFX_SCALE = 1;  ///< Device pixels to a logical pixel.
    static inline double GFX_INV_SCALE = 1;
    static inline int WIDTH = 0;  ///< In logical pixels.
    static inline int HEIGHT = 0;
    static inline bool IS_IPHONE_X = false;  ///< The screen has a notch.
    static inline double TOP_SCREEN_MARGIN = 0;

    /// Screens and overlays add themselves to this. It is not scaled.
    static inline platform::Container* rootMovie = nullptr;
    // The running level's display root and its layers, back to front. The level owns them; null outside a level.
    static inline platform::Container* gameMovie = nullptr;
    static inline platform::Container* backgroundWorld = nullptr;
    static inline platform::Container* backWorld = nullptr;
    static inline platform::Container* darkWorld = nullptr;
    static inline platform::Container* world = nullptr;
    static inline platform::Container* topWorld = nullptr;
    static inline platform::Container* foregroundWorld = nullptr;

    /// The physics world of the running level or the gachapon machine, which own it; null elsewhere.
    static inline platform::PhysicsWorld* m_world = nullptr;

    /// Stands still while the level is paused, restarting or frozen.
    static inline platform::Juggler juggler;
    /// Like `juggler`, but runs on through a freeze.
    static inline platform::Juggler freeze_juggler;

    /// The live progress. It reaches the disk only through SaveManager.
    static inline GameSlot Slot{0};
    static inline bool SoundOn = true;
    static inline bool MusicOn = true;

    static inline bool CheckPause = false;  ///< Asks the running level to pause.
    static inline bool PauseOn = false;
    static inline bool RepeatOn = false;  ///< A restart is under way.
    static inline bool FreezeOn = false;
    static inline bool COME_FROM_LEVEL = false;  ///< The world selector opens on its level grid.
    static inline bool CROSS_PROMOTION_SHOWN = false;
    static inline bool IsTutorial = false;         ///< No points are scored.
    static inline bool IS_BONUS = false;           ///< Items do not run out.
    static inline bool EnableFontStrings = false;  ///< Texts use a device font in place of glyph pictures.

    static inline int CurrentLevel = 1;  ///< Within the world, from 1.
    static inline int PlayerCoins = 0;   ///< Picked up in this attempt; banked only by a win.
    static inline int PlayerItems = 0;   ///< A set of bits.
    static inline int BossLives = 0;
    static inline int LAST_DIALOG = 0;  ///< The sound kind of the dialog opened last.

    // Where the next wisp of fog and the next wave start their sway. Both carry on from level to level.
    static inline double FogDecorationSinShift = 0;
    static inline double WavesDecorationSinShift = 0;

    /// Takes the device and clears whatever an earlier run in this process left behind.
    static void Reset(platform::Runtime& device);
    /// Works out the logical screen and makes a fresh live slot.
    static void Init(platform::Stage& stage);
    /// Works out the logical screen of a screen of that many device pixels.
    static void FitScreen(int deviceWidth, int deviceHeight);
    /// The largest scale that leaves a logical screen of at least 168 by 300 pixels; never less than 0.5.
    static double EvaluateGfxScale(int deviceWidth, int deviceHeight);

    /// An entry of the live slot's `gameVariables`.
    static int& Variable(int index) { return Slot.gameVariables.at(index); }
    /// The coins that the player owns, without those of the running attempt.
    static int& BankedCoins();
    /// How far a button in a top corner stays from the side of the screen, which may be rounded there.
    static int CornerMargin();

    static void AddCoins(int amount) { PlayerCoins += amount; }
    static void AddPoints(int amount);
    static void AddLives(int amount);
    static void ItemCollected(int index);

    static void SetNewGame();
    static void StartNewGame();
    static void StartNewTutorialGame();
    static void ContinueGame();
    static void GameComplete();

    static void StartTimer();
    /// Answers the milliseconds played.
    static std::int64_t StopTimer();
    /// -1 until the timer has been started.
    static int GetLevelTimeSeconds();
    static std::string GetFormattedTimeString(int value);

    static bool CircleHitTest(platform::Point origin, double radius, platform::Point point);
    static bool RectPointHitTest(const platform::Rect& rect, platform::Point point) { return rect.contains(point); }
    static double GetRandomLeftAngle() { return kPi / 2 + platform::chance() * kPi; }
    static double GetRandomRightAngle() { return -kPi / 2 + platform::chance() * kPi; }

    /// A uniform pick from 0 to `count` - 1.
    static int RandomIndex(std::size_t count) { return toInt(platform::chance() * static_cast<double>(count)); }

    template <class T>
    static std::vector<T> RandomizeArray(std::vector<T> pool) {
        std::vector<T> shuffled;
        while (!pool.empty()) {
            const auto pick = pool.begin() + RandomIndex(pool.size());
            shuffled.push_back(std::move(*pick));
            pool.erase(pick);
        }
        return shuffled;
    }

private:
    static void BeginRun();
    static void ClearRunningFlags();

    static inline std::int64_t TimerPlayStartedAt = -1;
};
