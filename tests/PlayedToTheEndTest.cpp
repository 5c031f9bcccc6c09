#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/LevelItems.h"
#include "interfaces/Hud.h"
#include "interfaces/panels/PausePanel.h"
#include "levels/Level.h"
#include "playtest/LevelCommands.h"
#include "playtest/Moves.h"
#include "sprites/RecipeSprite.h"
#include "states/GachaponState.h"
#include "states/IntroState.h"
#include "states/LevelSelectionState.h"
#include "states/LevelState.h"
#include "states/LogoState.h"
#include "states/SplashState.h"
#include "states/WizardSelectionState.h"
#include "support/Finger.h"

namespace {

constexpr int kWorlds = Utils::MAX_WORLD + 1;
constexpr int kLevelsPerWorld = GameSlot::LEVELS_PER_WORLD;
// The creatures roam by chance, and some solutions get past them only when chance is kind: a player tries again.
constexpr int kAttemptsPerLevel = 50;
constexpr int kLevelsBeforeRelaunch = 10;
constexpr int kMostRoundsForCoins = 10;
constexpr int kAttemptsPerReplay = 2;
constexpr int kScreenPatience = 1500;  // Frames: the story alone runs for ten seconds.

/// The levels that teach something on their first visit.
const std::set<std::pair<int, int>> kLessons{{1, 1},  {1, 2}, {1, 3}, {1, 5}, {1, 8},
                                             {1, 11}, {2, 1}, {2, 8}, {3, 9}, {4, 1}};

void require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

/// The first object of a kind that is on show within another.
template <class T>
T* findOnShow(platform::DisplayObject& object) {
    if (!object.visible) return nullptr;
    if (auto* found = dynamic_cast<T*>(&object)) return found;
    auto* container = dynamic_cast<platform::Container*>(&object);
    if (container == nullptr) return nullptr;
    for (platform::DisplayObject* child : container->children()) {
        if (T* found = findOnShow<T>(*child)) return found;
    }
    return nullptr;
}

/// One player, from an empty data folder to the last level, with a finger and the back key and nothing else.
class PlayedToTheEnd : public testing::Test {
protected:
    template <class T>
    T& at(ScreenKind kind) {
        require(session.waitUntil([&] { return session.screen() == kind; }, kScreenPatience),
                "stuck on " + std::string(nameOf(session.screen())) + " on the way to " + std::string(nameOf(kind)));
        return dynamic_cast<T&>(session.game().screen());
    }

    /// Until the screen is in full view and listens.
    void settle() {
        require(session.waitUntil([&] { return session.game().fade() == nullptr; }), "a fade never ended");
    }

    void fromTheLogoToTheTitle(bool inAHurry) {
        LogoState& logo = at<LogoState>(ScreenKind::LogoState);
        if (inAHurry) {
            session.wait(30);
            tapOn(session, logo.logoImage);
        }
        at<IntroState>(ScreenKind::IntroState);
        if (inAHurry) {
            session.wait(60);
            session.back();
        }
        SplashState& title = at<SplashState>(ScreenKind::SplashState);
        settle();
        tapOn(session, title.playPanel);
    }

    LevelSelectionState& levelSelection() {
        auto& selection = at<LevelSelectionState>(ScreenKind::LevelSelectionState);
        settle();
        return selection;
    }

    WorldSelectorPanel& worlds() { return levelSelection().worldSelectorPanel; }

    /// A tap on the picture of the world in view.
    void tapTheWorld(WorldSelectorPanel& panel) { tapOn(session, *panel.cats.at(panel.CAT_INDEX)); }

    /// Waits for the reveal of a world that has just opened, and sees the world open after it.
    void watchTheReveal(WorldSelectorPanel& panel, int world) {
        require(panel.stateMachine.is(WorldSelectorPanel::IS_UNLOCK_STATE),
                "no reveal of world " + std::to_string(world));
        require(session.waitUntil([&] { return panel.stateMachine.is(SelectorPanel::IS_STILL_STATE); }, 300),
                "the reveal never ended");
        EXPECT_EQ(panel.CAT_INDEX, world - 1);
        EXPECT_FALSE(panel.locks.at(world - 1)->visible);
        EXPECT_TRUE(Utils::Variable(GameSlot::VARIABLE_CUTSCENE_INDEX) & (1 << (world - 1)));
    }

    /// Opens the grid of the world in view, once it has risen.
    LevelGrid& openTheGrid(WorldSelectorPanel& panel) {
        tapTheWorld(panel);
        session.wait(45);
        return panel.buttonsContainer;
    }

    /// Taps a level's button, opening the grid first unless it is open.
    void pickLevel(int number) {
        WorldSelectorPanel& panel = worlds();
        LevelGrid& grid = panel.buttonsContainer.y == 0 ? panel.buttonsContainer : openTheGrid(panel);
        tapOn(session, grid.levelButtons.at(number - 1));
    }

    Level& levelOnScreen(int world, int number) {
        at<LevelState>(ScreenKind::LevelState);
        Level* level = nullptr;
        require(session.waitUntil(
                    [&] {
                        level = currentLevel(session);
                        return level != nullptr && level->worldIndex == world - 1 && level->levelNumber == number &&
                               !level->GAME_OVER_FLAG && !level->LEVEL_WON_FLAG && !Utils::RepeatOn;
                    },
                    kScreenPatience),
                "level " + std::to_string(world) + "-" + std::to_string(number) + " never came");
        return *level;
    }

    /// Plays the level's own solution until it is won, and sees a lesson where one belongs. False when every attempt
    /// is lost.
    bool tryToWin(int world, int number, int attempts) {
        const platform::MapFile map = LevelState::getLevelMap(world - 1, number);
        const std::string& solution = map.properties.at("solution");
        const int steps = std::stoi(map.properties.at("steps"));
        const bool firstVisit = Utils::Slot.levelUnlocked.at(GameSlot::levelIndex(world - 1, number) + 1) == 0;
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            SCOPED_TRACE("level " + std::to_string(world) + "-" + std::to_string(number) + ", attempt " +
                         std::to_string(attempt));
            Level& level = levelOnScreen(world, number);
            if (attempt == 1) expectLesson(level, firstVisit && kLessons.contains({world, number}));
            playMoves(session, solution);
            if (level.LEVEL_WON_FLAG) {
                EXPECT_EQ(level.LEVEL_STEPS, steps);
                fewestSteps[GameSlot::levelIndex(world - 1, number)] = steps;
                return true;
            }
            require(level.GAME_OVER_FLAG, "the solution of level " + std::to_string(world) + "-" +
                                              std::to_string(number) + " ended without a win, after " +
                                              std::to_string(level.LEVEL_STEPS) + " steps");
        }
        return false;
    }

    void win(int world, int number) {
        require(tryToWin(world, number, kAttemptsPerLevel),
                "lost every attempt at level " + std::to_string(world) + "-" + std::to_string(number));
    }

    /// Leaves the level through the pause panel, which brings back the grid of its world.
    void giveUp(int world, int number) {
        levelOnScreen(world, number);
        LevelState& screen = *currentLevelScreen(session);
        session.back();
        require(session.waitUntil([&] { return screen.stateMachine.is(LevelState::IS_PAUSED_STATE); }, 60),
                "the back key did not pause");
        session.wait(30);  // The panel pops up.
        PausePanel* panel = findOnShow<PausePanel>(session.game());
        require(panel != nullptr, "no pause panel on show");
        tapOn(session, panel->levelSelectButton);
    }

    /// A lesson keeps the intro going while the hero tries out what it says; any other intro ends before input.
    void expectLesson(Level& level, bool expected) {
        require(session.waitUntil([&] { return !level.BLOCK_INPUT; }, 600), "input was never allowed");
        EXPECT_EQ(level.isInCutscene() && !level.hud->dialogsManager.dialogs.empty(), expected);
    }

    /// Every level up to this one is won with its fewest steps, the next one is open, and no other.
    void expectProgressUpTo(int world, int number) {
        const int won = GameSlot::levelIndex(world - 1, number);
        for (int index = 0; index <= won; ++index) {
            EXPECT_EQ(Utils::Slot.levelTime.at(index), fewestSteps.at(index)) << index;
            EXPECT_EQ(Utils::Slot.levelUnlocked.at(index + 1), 1) << index;
        }
        EXPECT_EQ(Utils::Slot.levelTime.at(won + 1), -1);
        EXPECT_EQ(Utils::Slot.levelUnlocked.at(won + 2), 0);
        EXPECT_EQ(Utils::Slot.levelSeqUnlocked.at(world - 1 + (number == kLevelsPerWorld)), 1);
    }

    int& coins() { return Utils::Slot.playerInventory[LevelItems::ITEM_COIN]; }

    /// Draws a prize at the gachapon and answers it.
    int drawAPrize() {
        tapOn(session, levelSelection().tabs.tab(1));
        auto& gachapon = at<GachaponState>(ScreenKind::GachaponState);
        settle();
        require(session.waitUntil([&] { return gachapon.tabs.alpha() >= 1; }), "the tabs never came");
        const int before = coins();
        tapOn(session, gachapon.tabs.tab(1));
        EXPECT_EQ(coins(), before - GachaponState::kPrice);
        const int prize = gachapon.RANDOM_PRIZE;
        const auto machineIs = [&](State state) { return gachapon.gachaponPanel.stateMachine.is(state); };
        require(session.waitUntil([&] { return machineIs(GachaponPanel::IS_TAP_STATE); }, 400), "no capsule came");
        require(session.waitUntil(
                    [&] {
                        if (Capsule* capsule = findOnShow<Capsule>(gachapon.gachaponPanel)) tapOn(session, *capsule);
                        return machineIs(GachaponPanel::IS_GOING_UP_STATE);
                    },
                    400),
                "the capsule never opened");
        require(session.waitUntil([&] { return gachapon.tabs.alpha() >= 1; }, 200), "the tabs never came back");
        tapOn(session, gachapon.tabs.tab(0));
        return prize;
    }

    void wear(int skin) {
        tapOn(session, levelSelection().tabs.tab(2));
        auto& skins = at<WizardSelectionState>(ScreenKind::WizardSelectionState);
        settle();
        EXPECT_EQ(skins.heroSelectorPanel.CAT_INDEX, skin);
        EXPECT_TRUE(skins.tabs.tab(1).enabled());
        tapOn(session, skins.tabs.tab(1));
    }

    Session session;
    std::map<int, int> fewestSteps;  ///< By level index.
};

TEST_F(PlayedToTheEnd, FromTheLogoThroughEveryLevelToTheGachapon) {
    fromTheLogoToTheTitle(false);
    tapTheWorld(worlds());
    for (int number = 1; number <= kLevelsBeforeRelaunch; ++number) win(1, number);

    levelOnScreen(1, kLevelsBeforeRelaunch + 1);
    session.relaunch();
    expectProgressUpTo(1, kLevelsBeforeRelaunch);
    fromTheLogoToTheTitle(true);
    const LevelGrid& grid = openTheGrid(worlds());
    EXPECT_TRUE(grid.levelButtons.at(kLevelsBeforeRelaunch).enabled());
    EXPECT_FALSE(grid.levelButtons.at(kLevelsBeforeRelaunch + 1).enabled());
    tapOn(session, grid.levelButtons.at(kLevelsBeforeRelaunch));

    for (int world = 1; world <= kWorlds; ++world) {
        for (int number = world == 1 ? kLevelsBeforeRelaunch + 1 : 1; number <= kLevelsPerWorld; ++number) {
            win(world, number);
        }
        WorldSelectorPanel& panel = worlds();
        if (world < kWorlds) {
            watchTheReveal(panel, world + 1);
            tapTheWorld(panel);
        }
    }
    expectProgressUpTo(kWorlds, kLevelsPerWorld);
    for (const platform::Image* lock : worlds().locks) EXPECT_FALSE(lock->visible);

    // Coins come by chance and only while playing, so a player short of a draw goes through the last world again.
    // A lesson is skipped now, and its solution wins all the same; a level whose luck runs out is given up.
    for (int round = 1; coins() < GachaponState::kPrice; ++round) {
        ASSERT_LE(round, kMostRoundsForCoins) << "still " << coins() << " coins after playing on";
        pickLevel(1);
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            if (tryToWin(kWorlds, number, kAttemptsPerReplay)) continue;
            EXPECT_FALSE(kLessons.contains({kWorlds, number})) << "the lesson is lost on a replay";
            giveUp(kWorlds, number);
            if (number < kLevelsPerWorld) pickLevel(number + 1);
        }
    }
    const int prize = drawAPrize();
    wear(prize);
    pickLevel(kLevelsPerWorld);
    const auto& hero = dynamic_cast<const RecipeSprite&>(*levelOnScreen(kWorlds, kLevelsPerWorld).hero->sprite);
    EXPECT_EQ(hero.kind(), heroSkinKind(prize));
}

}  // namespace
