/*
 * Keeps the state that the whole game shares: the screen's measures, the running flags, the live
 * slot and the level timer. `Reset` must come before `Init`, which needs the runtime and the
 * screen size that it stores. Starting, continuing and completing a game change the live slot
 * first and then have SaveManager store it.
 */
#include "Utils.h"

#include <algorithm>
#include <array>

#include "game_utils/HeroStats.h"
#include "game_utils/LevelItems.h"
#include "game_utils/SaveManager.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr int kMinLogicalWidth = 168;
constexpr int kMinLogicalHeight = 300;
constexpr double kLargestScale = 10;
constexpr double kSmallestScale = 0.5;
constexpr double kNotchHeight = 24;
constexpr int kRoundedCornerMargin = 4;
constexpr int kMostPoints = 99999999;
// Indexed by the hero's health, from 0 to 5: a health of 2 gives 4 lives. A value outside the
// table makes `at` throw.
constexpr std::array kLivesByHealth{1, 2, 4, 6, 7, 8};

/// A window of a notched phone's size shows how the game looks on one.
bool hasNotch(int width, int height) {
    constexpr std::array<std::pair<int, int>, 3> kSizes{{{375, 812}, {414, 896}, {621, 1334}}};
    return std::ranges::find(kSizes, std::pair(width, height)) != kSizes.end();
}

std::int64_t uptime() {
    return Utils::runtime->clock.millisecondsSinceStart();
}

}  // namespace

void Utils::Reset(platform::Runtime& device) {
    runtime = &device;
    SCREEN_WIDTH = device.stage.stageWidth;
    SCREEN_HEIGHT = device.stage.stageHeight;
    ClearRunningFlags();
    CheckPause = COME_FROM_LEVEL = CROSS_PROMOTION_SHOWN = IS_BONUS = EnableFontStrings = false;
    CurrentLevel = 1;
    PlayerCoins = PlayerItems = BossLives = LAST_DIALOG = 0;
    FogDecorationSinShift = WavesDecorationSinShift = 0;
    TimerPlayStartedAt = -1;
}

void Utils::Init(platform::Stage& stage) {
    rootStage = &stage;
    FitScreen(SCREEN_WIDTH, SCREEN_HEIGHT);
    // Replaces all live progress, so the game calls this before it loads the saved slot.
    Slot = GameSlot(runtime->clock.now());
}

void Utils::FitScreen(int deviceWidth, int deviceHeight) {
    SCREEN_WIDTH = deviceWidth;
    SCREEN_HEIGHT = deviceHeight;
    IS_IPHONE_X = hasNotch(SCREEN_WIDTH, SCREEN_HEIGHT);
    GFX_SCALE = EvaluateGfxScale(SCREEN_WIDTH, SCREEN_HEIGHT);
    GFX_INV_SCALE = 1 / GFX_SCALE;
    // Rounded up, so that the logical screen leaves no strip of the device uncovered: 1125 pixels
    // at scale 6 are 187.5, which makes 188.
    WIDTH = ceilToInt(SCREEN_WIDTH / GFX_SCALE);
    HEIGHT = ceilToInt(SCREEN_HEIGHT / GFX_SCALE);
    TOP_SCREEN_MARGIN = IS_IPHONE_X ? kNotchHeight : 0;
}

// Steps down from 10 until the width fits, then the height. At 1080 by 1920, scale 7 leaves 154
// pixels across, too few; 6 leaves 180 by 320, and stays. From 2 downwards the width takes half
// steps: 320 pixels give 160 at scale 2, but 213 at 1.5. The height takes whole steps, which can
// lead from 1 to 0; the last line lifts that to 0.5.
double Utils::EvaluateGfxScale(int deviceWidth, int deviceHeight) {
    double scale = kLargestScale;
    while (scale > kSmallestScale && toInt(deviceWidth / scale) < kMinLogicalWidth) scale -= scale > 2 ? 1 : 0.5;
    while (scale > kSmallestScale && deviceHeight / scale < kMinLogicalHeight) scale -= 1;
    return std::max(scale, kSmallestScale);
}

void Utils::AddPoints(int amount) {
    if (IsTutorial) return;
    int& points = Variable(GameSlot::VARIABLE_PLAYER_POINTS);
    points = std::clamp(points + amount, 0, kMostPoints);
}

void Utils::AddLives(int amount) {
    int& lives = Variable(GameSlot::VARIABLE_PLAYER_LIVES);
    const int most = Variable(GameSlot::VARIABLE_PLAYER_MAX_LIVES);
    // With 3 lives of at most 4, adding 2 gives 4 and taking 5 gives 0.
    lives = lives + amount > most ? most : std::max(lives + amount, 0);
}

void Utils::ItemCollected(int index) {
    // Items 0 and 2 together make 5. The same item twice changes nothing, and other indices are
    // ignored.
    if (index >= 0 && index <= 2) PlayerItems |= 1 << index;
}

void Utils::SetNewGame() {
    // Relies on the gacha entries having consecutive indices.
    for (int draws = GameSlot::VARIABLE_GACHA_TOTAL_AMOUNT; draws <= GameSlot::VARIABLE_GACHA_15; ++draws)
        Variable(draws) = 0;
    for (const int index :
         {GameSlot::VARIABLE_HURRY_UP_APPEARED, GameSlot::VARIABLE_SKILL_POWER, GameSlot::VARIABLE_SKILL_SPEED,
          GameSlot::VARIABLE_SKILL_MAGIC, GameSlot::VARIABLE_MAGIC_LEVEL, GameSlot::VARIABLE_SKILL_LEVEL,
          GameSlot::VARIABLE_SKILL_EXP, GameSlot::VARIABLE_LEVEL_COMPLETE_WITHOUT_DYING,
          GameSlot::VARIABLE_DEATHS_SAME_LEVEL, GameSlot::VARIABLE_PLAYER_ITEM_INDEX,
          GameSlot::VARIABLE_PLAYER_POINTS}) {
        Variable(index) = 0;
    }
    TimerPlayStartedAt = -1;
    IsTutorial = false;
    PlayerItems = 0;

    const int lives = kLivesByHealth.at(HeroStats::GetHeroStats(Variable(GameSlot::VARIABLE_HERO_INDEX)).health);
    Variable(GameSlot::VARIABLE_PLAYER_MAX_LIVES) = lives;
    Variable(GameSlot::VARIABLE_PLAYER_LIVES) = lives;
}

void Utils::StartNewGame() {
    SetNewGame();
    BeginRun();
}

void Utils::StartNewTutorialGame() {
    SetNewGame();
    Variable(GameSlot::VARIABLE_HERO_INDEX) = 0;
    BeginRun();
}

void Utils::BeginRun() {
    Variable(GameSlot::VARIABLE_CONTINUE_OLD_GAME) = 1;
    Variable(GameSlot::LEVEL_UPS) = 0;
    SaveManager::SaveSlot();
    // This lowers `IsTutorial` too, so a caller that wants the flag must raise it after the run
    // has begun.
    ClearRunningFlags();
}

void Utils::ContinueGame() {
    // The stored values must be back before the save below, which would otherwise write the live
    // ones.
    for (const int index : {GameSlot::VARIABLE_PLAYER_POINTS, GameSlot::VARIABLE_HURRY_UP_TIME}) {
        Variable(index) = SaveManager::StoredSlot().gameVariables[index];
    }
    SaveManager::SaveGameVariables();
    ClearRunningFlags();
}

void Utils::GameComplete() {
    // Emptied as they are banked, so a second call adds nothing.
    BankedCoins() += std::exchange(PlayerCoins, 0);
    Variable(GameSlot::VARIABLE_CONTINUE_OLD_GAME) = 0;
    SaveManager::SaveGameVariables();
}

void Utils::ClearRunningFlags() {
    PauseOn = RepeatOn = FreezeOn = IsTutorial = false;
}

void Utils::StartTimer() {
    TimerPlayStartedAt = uptime();
}

std::int64_t Utils::StopTimer() {
    // The start stays in place, so `GetLevelTimeSeconds` goes on counting after this.
    return uptime() - TimerPlayStartedAt;
}

int Utils::GetLevelTimeSeconds() {
    // Whole seconds, rounded down: 1999 ms is 1. The -1 of a timer not started shows as "---" once
    // formatted.
    return TimerPlayStartedAt < 0 ? -1 : static_cast<int>((uptime() - TimerPlayStartedAt) / 1000);
}

std::string Utils::GetFormattedTimeString(int value) {
    if (value < 0) return "---";
    const std::string digits = std::to_string(value);
    // Pads to three digits and cuts nothing: 7 becomes "007", and 1234 stays whole. The `min`
    // keeps the unsigned subtraction from wrapping round.
    return std::string(3 - std::min<std::size_t>(digits.size(), 3), '0') + digits;
}

bool Utils::CircleHitTest(platform::Point origin, double radius, platform::Point point) {
    const double dx = point.x - origin.x;
    const double dy = point.y - origin.y;
    // Comparing squares saves the root. A point exactly on the rim is a miss.
    return dx * dx + dy * dy < radius * radius;
}

int& Utils::BankedCoins() {
    // A reference into the live slot, so that callers can add to it or spend from it directly.
    return Slot.playerInventory[LevelItems::ITEM_COIN];
}

int Utils::CornerMargin() {
    return IS_IPHONE_X ? kRoundedCornerMargin : 0;
}
