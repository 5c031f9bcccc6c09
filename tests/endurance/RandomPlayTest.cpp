/*
 * Lets eight seeded players poke at the game at random and fails if it crashes or if a screen
 * cannot be left. Each visit sets some progress, opens a level or a menu, calls doAnything() many
 * times and then requires findsAWayOut() to succeed. The test parameter seeds both the dice and
 * the session and picks the screen size, so a failing player can be run again by its number.
 */
#include <gtest/gtest.h>

#include <random>

#include "Utils.h"
#include "game_utils/LevelItems.h"
#include "platform/display/DrawList.h"
#include "playtest/LevelCommands.h"
#include "support/Endurance.h"
#include "support/Finger.h"

namespace {

using platform::Key;
using platform::TouchPhase;

constexpr int kPlayers = 8;
constexpr int kLevels = (Utils::MAX_WORLD + 1) * GameSlot::LEVELS_PER_WORLD;
constexpr std::array kMenus{ScreenKind::LogoState,     ScreenKind::CrossPromotionState, ScreenKind::IntroState,
                            ScreenKind::SplashState,   ScreenKind::SettingsState,       ScreenKind::LevelSelectionState,
                            ScreenKind::GachaponState, ScreenKind::WizardSelectionState};
constexpr std::array<std::pair<int, int>, 4> kSizes{{{180, 320}, {480, 800}, {414, 896}, {320, 480}}};

/// A player with no idea what they are doing, two fingers and a desktop that keeps taking the focus away.
class RandomPlay : public testing::TestWithParam<int> {
protected:
    // Gives 0 to sides - 1. The number of sides is a divisor and must not be 0, which is why
    // pressAnyButton() checks for an empty list first.
    int roll(std::size_t sides) { return static_cast<int>(dice_() % sides); }

    void run(int frames) {
        session.wait(frames);
        session.runtime().stage.drawFrame(picture_);
        // The sounds are taken only to be dropped, so that they do not pile up over a long run.
        session.takeSounds();
        framesPlayed += frames;
    }

    void pressAnyButton() {
        const std::vector<platform::Button*> buttons = buttonsOnShow(session.game());
        if (!buttons.empty()) tapOn(session, *buttons[roll(buttons.size())]);
    }

    void doAnything() {
        const platform::Stage& stage = session.runtime().stage;
        // Reaches from 10 pixels before the stage to 9 beyond its far edge, so some touches land
        // outside it.
        const platform::Point spot{roll(stage.stageWidth + 20) - 10.0, roll(stage.stageHeight + 20) - 10.0};
        // Works as a percentage: 75 touches, 13 taps, 6 button presses, 3 back keys, and one each
        // for a trip to the background, a restored context and the F2 key.
        const int choice = roll(100);
        if (choice < 75) {
            // Phases are drawn independently, so a finger may move or lift without ever having
            // come down. Moved is listed three times to make drags common.
            constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                         TouchPhase::Ended};
            session.runtime().touch(kPhases[roll(kPhases.size())], spot, roll(8) == 0 ? 1 : 0);
        } else if (choice < 88) {
            session.tap(spot.x, spot.y);
        } else if (choice < 94) {
            // In a running level only one roll in five presses a button, so that play is not cut
            // short all the time; in menus and during a pause it always does.
            if (!currentLevel(session) || Utils::PauseOn || roll(5) == 0) pressAnyButton();
        } else if (choice < 97) {
            session.back();
        } else if (choice < 98) {
            session.background();
            session.tap(spot.x, spot.y);
            session.foreground();
        } else if (choice < 99) {
            session.runtime().stage.contextRestored.emit();
        } else {
            for (int twice = 0; twice < 2; ++twice) session.press(Key::F2);
        }
        // One action in three is followed by no frames at all, so the next input arrives before
        // the game has moved on. Otherwise 0 to 29 frames pass.
        run(roll(3) == 0 ? 0 : roll(30));
    }

    /// With buttons, taps and the back key. Quitting the game counts too.
    bool findsAWayOut() {
        // Only the kind of screen is compared, so moving from one level straight to another does
        // not count as a way out.
        const ScreenKind screen = session.screen();
        for (int attempt = 0; attempt < 300; ++attempt) {
            if (session.screen() != screen || session.runtime().isQuitting()) return true;
            const int choice = roll(4);
            if (choice == 0) session.back();
            if (choice == 1) session.tap(Utils::SCREEN_WIDTH / 2.0, Utils::SCREEN_HEIGHT / 2.0);
            if (choice >= 2) pressAnyButton();
            run(25);
        }
        return false;
    }

    void giveProgress() {
        const int won = roll(kLevels + 1);
        // Levels open as an unbroken run from 0 to won. The bound is inclusive, so the array needs
        // kLevels + 1 entries.
        for (int level = 0; level <= kLevels; ++level) Utils::Slot.levelUnlocked[level] = level <= won;
        for (int world = 0; world <= Utils::MAX_WORLD; ++world) {
            // A world is open once the index of its level 1 lies within that run.
            Utils::Slot.levelSeqUnlocked[world] = GameSlot::levelIndex(world, 1) <= won;
        }
        Utils::Slot.playerInventory[LevelItems::ITEM_COIN] = roll(120);
        Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED) = roll(30);
    }

    Session session{{.width = kSizes[GetParam() % kSizes.size()].first,
                     .height = kSizes[GetParam() % kSizes.size()].second,
                     .seed = GetParam()}};
    int framesPlayed = 0;

private:
    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
    platform::DrawList picture_;
};

// Between them the players start in every level and on every screen, in the short form too.
TEST_P(RandomPlay, NeverCrashesOrGetsStuck) {
    const int frames = rounds(0, 2'000'000 / kPlayers);
    // A player makes at least 2 * kLevels / kPlayers visits, alternating between a level and a
    // menu; the frame target can only add to that.
    for (int visit = 0; visit < 2 * kLevels / kPlayers || framesPlayed < frames; ++visit) {
        giveProgress();
        // Every second visit moves a player on by kPlayers levels, so player 3 starts in levels 3,
        // 11, 19 and so on, and the eight together leave no gaps. The menus advance by one, each
        // player starting at a different one.
        if (const int level = (visit / 2 * kPlayers + GetParam()) % kLevels; visit % 2 == 0) {
            // The index counts from 0, while enterLevel() is given world and level counting from
            // 1.
            enterLevel(session, level / GameSlot::LEVELS_PER_WORLD + 1, level % GameSlot::LEVELS_PER_WORLD + 1);
        } else {
            session.game().jumpTo(kMenus[(visit / 2 + GetParam()) % kMenus.size()]);
        }
        for (int action = rounds(60, 200); action > 0 && !session.runtime().isQuitting(); --action) doAnything();
        ASSERT_TRUE(findsAWayOut()) << "stuck on " << nameOf(session.screen()) << " in visit " << visit;
        // A player who quit the game has found a way out, but needs a fresh launch before the next
        // visit.
        if (session.runtime().isQuitting()) session.relaunch();
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, RandomPlay, testing::Range(0, kPlayers));

}  // namespace
