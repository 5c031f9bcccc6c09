/*
 * Plays tiny boards written as rows of characters and checks what a win, a loss, a restart, a
 * pause or a broken map does to the save. Tests drive the hero or call the level screen directly,
 * and wait out the fade where a new screen is expected. Utils::Slot is the save in memory, while
 * SaveManager::StoredSlot() or a relaunch shows what was really stored. A win has two moments, the
 * start of the hero's cheer and then won(), and several tests act between the two.
 */
#include "states/LevelState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Utils.h"
#include "game_utils/LevelItems.h"
#include "game_utils/SaveManager.h"
#include "game_utils/ServiceIds.h"
#include "playtest/LevelCommands.h"
#include "support/Board.h"

namespace {

constexpr int kFadeFrames = 25;
// Board plays level 4 of the first world unless told otherwise, so a win there is recorded at this
// index and unlocks the one after it.
constexpr int kFourthLevel = GameSlot::levelIndex(0, 4);

void pressRestart(Board& board) {
    board.tap(5, 5);
}

// Two steps win the row "@F.o", so the time stored is 2. A failed ASSERT here ends this helper
// only, not the test that called it.
void winAndStore(Board& board) {
    board.play("rr");
    ASSERT_TRUE(board.won());
    board.wait(1);
}

TEST(LevelState, AWinIsStoredAndLeadsToTheNextLevel) {
    Board board{"@F.o"};
    board.game().customMaps[kFourthLevel + 1] = Board::mapOf({"@"});
    Utils::AddCoins(2);
    winAndStore(board);
    board.wait(kFadeFrames);
    EXPECT_EQ(board.level().levelNumber, 5);

    board.relaunch();
    EXPECT_EQ(Utils::Slot.levelTime[kFourthLevel], 2);
    EXPECT_EQ(Utils::Slot.levelUnlocked[kFourthLevel + 1], 1);
    EXPECT_EQ(Utils::Slot.playerInventory[LevelItems::ITEM_COIN], 2);
    // A first win leaves this at 0; the next test, where the level already has a record, expects
    // 1.
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED), 0);
}

TEST(LevelState, OnlyFewerStepsReplaceARecord) {
    // Two steps are worse than a record of 1, which stays, and better than 3, which becomes 2.
    for (const int record : {1, 3}) {
        Board board{"@F.o"};
        Utils::Slot.levelTime[kFourthLevel] = record;
        winAndStore(board);
        EXPECT_EQ(SaveManager::StoredSlot().levelTime[kFourthLevel], std::min(record, 2));
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED), 1);
    }
}

TEST(LevelState, TheTwentiethLevelOpensTheNextWorld) {
    for (const int world : {1, 4}) {
        // The world counts from 1 here and from 0 in the slot, so the same number used as an index
        // means the following world. After world 4 the selected world stays at 3.
        Board board({"@F.o"}, {.world = world, .number = 20});
        winAndStore(board);
        board.wait(kFadeFrames);
        EXPECT_EQ(board.screen(), ScreenKind::LevelSelectionState);
        EXPECT_EQ(SaveManager::StoredSlot().levelSeqUnlocked[world], 1);
        EXPECT_EQ(SaveManager::StoredSlot().gameVariables[GameSlot::VARIABLE_WORLD], std::min(world, 3));
    }
}

TEST(LevelState, TheScoreIsTheSumOfAWorldsRecordsBeforeTheWin) {
    for (const int record : {-1, 9}) {
        Board board({"@F.o"}, {.world = 2});
        // Slots 20 to 39 are the second world. With the level's own record at 9 the sum is 19 * 5
        // + 9 = 104; taken after the win it would be 97. At -1 the level has no record yet and
        // there is no score.
        std::fill_n(&Utils::Slot.levelTime[20], 20, 5);
        Utils::Slot.levelTime[board.level().slotIndex()] = record;
        winAndStore(board);
        EXPECT_EQ(board.runtime().gameServices.bestScore(kLeaderboards[1].id),
                  record < 0 ? std::nullopt : std::optional(104));
    }
}

// Returns as soon as the hero is seen cheering, well before won() turns true, with the key
// released.
void startCheering(Board& board) {
    board.hold(Entity::RIGHT);
    ASSERT_TRUE(board.waitUntil([&] { return board.hero().isIn(Hero::IS_LEVEL_WON_STATE); }));
    board.up();
}

TEST(LevelState, ARestartOutranksAWin) {
    Board board{"@Fo"};
    startCheering(board);
    // The cheer runs for about 90 frames, so the restart comes at its very end: won() still turns
    // true, but the win is dropped.
    board.wait(88);
    pressRestart(board);
    board.wait(1);
    EXPECT_TRUE(board.won());
    board.wait(kFadeFrames);
    EXPECT_EQ(board.row(), "@Fo");
    EXPECT_EQ(Utils::Slot.levelTime[kFourthLevel], -1);
    board.relaunch();
    EXPECT_EQ(Utils::Slot.levelTime[kFourthLevel], -1) << "nor is it kept for the next start";
}

// A terminal closed, a kill or the display lost during the cheer leaves no time to store what the cheer ends with.
TEST(LevelState, AWinIsKeptFromTheMomentItIsDecided) {
    {
        Board board{"@Fo"};
        Utils::AddCoins(2);
        startCheering(board);
        board.wait(40);
        board.relaunch();
        EXPECT_EQ(Utils::Slot.levelTime[kFourthLevel], 1);
        EXPECT_EQ(Utils::Slot.levelUnlocked[kFourthLevel + 1], 1);
        EXPECT_EQ(Utils::Slot.playerInventory[LevelItems::ITEM_COIN], 2);
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_LEVELS_COMPLETED), 0);
    }
    for (const int world : {1, 4}) {
        Board twentieth({"@Fo"}, {.world = world, .number = 20});
        // With all twenty records present the sum is complete, so the missing score below comes
        // from the cheer being cut short after two frames.
        std::fill_n(&Utils::Slot.levelTime[(world - 1) * 20], 20, 5);
        startCheering(twentieth);
        twentieth.wait(2);
        twentieth.relaunch();
        EXPECT_EQ(Utils::Slot.levelSeqUnlocked[world], 1);
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_WORLD), std::min(world, 3));
        EXPECT_FALSE(twentieth.runtime().gameServices.bestScore(kLeaderboards[world - 1].id))
            << "the leaderboard hears of a win once it has been cheered";
    }
}

// Quitting from a pause during the cheer leaves the level as it was, as it always has.
TEST(LevelState, AQuitDuringTheCheerKeepsNothingOfTheWin) {
    Board board{"@Fo"};
    startCheering(board);
    board.back();
    ASSERT_TRUE(board.waitUntil([] { return Utils::PauseOn; }, 2));
    // The win has been kept since the cheer began, so leaving must take it back: the record is -1
    // again and level 5 is locked.
    currentLevelScreen(board)->levelExitState();
    board.wait(kFadeFrames);
    board.relaunch();
    EXPECT_EQ(Utils::Slot.levelTime[kFourthLevel], -1);
    EXPECT_EQ(Utils::Slot.levelUnlocked[kFourthLevel + 1], 0);
}

// Closing the game or putting it away during the cheer must not lose the win, nor count it twice once play goes on.
TEST(LevelState, AWinStillCheeringIsStoredOnceWhenTheGameCloses) {
    const auto cheering = [](Board& board) {
        board.game().customMaps[kFourthLevel + 1] = Board::mapOf({"@"});
        Utils::AddCoins(2);
        board.hold(Entity::RIGHT);
        ASSERT_TRUE(board.waitUntil([&] { return board.hero().isIn(Hero::IS_LEVEL_WON_STATE); }));
        board.up();
        board.wait(40);
    };
    // Takes the slot as an argument so that the reloaded save and the stored one get the same
    // checks. Two coins, not four, tell one storing from two.
    const auto expectStoredOnce = [](const GameSlot& slot) {
        EXPECT_EQ(slot.levelTime[kFourthLevel], 1);
        EXPECT_EQ(slot.levelUnlocked[kFourthLevel + 1], 1);
        EXPECT_EQ(slot.playerInventory[LevelItems::ITEM_COIN], 2);
        EXPECT_EQ(slot.gameVariables[GameSlot::VARIABLE_LEVELS_COMPLETED], 0);
    };
    for (const bool quit : {true, false}) {
        Board board{"@Fo"};
        cheering(board);
        quit ? board.runtime().quit() : board.background();
        board.relaunch();
        expectStoredOnce(Utils::Slot);
    }

    // Back from the background, the level pauses, and the cheer ends as it would have.
    Board board{"@Fo"};
    cheering(board);
    const std::int64_t wonAt = board.frame();
    board.background();
    board.foreground();
    EXPECT_TRUE(board.waitUntil([] { return Utils::PauseOn; }, 2));
    board.back();
    ASSERT_TRUE(board.waitUntil([&] { return board.won(); }));
    // 40 frames before the background and 50 after it make a cheer of 90: it goes on where it
    // stopped.
    EXPECT_EQ(board.frame() - wonAt, 50);
    board.wait(1 + kFadeFrames);
    EXPECT_EQ(board.level().levelNumber, 5);
    expectStoredOnce(SaveManager::StoredSlot());
    EXPECT_EQ(Utils::Slot.playerInventory[LevelItems::ITEM_COIN], 2);
}

TEST(LevelState, ALostAttemptStartsAgainWithoutItsCoins) {
    Board board{"@^"};
    Utils::AddCoins(1);
    board.play("r");
    EXPECT_TRUE(board.lost());
    // After a loss the key restarts the level instead of pausing it.
    board.back();
    board.wait(kFadeFrames);
    EXPECT_FALSE(board.lost());
    EXPECT_FALSE(Utils::PauseOn);
    EXPECT_EQ(Utils::PlayerCoins, 0);
}

TEST(LevelState, ALevelCanBeLeftForTheNextWorldOrTheEndOfTheGame) {
    Board board{"@"};
    board.game().customMaps[GameSlot::levelIndex(1, 4)] = Board::mapOf({"@"});
    // Level 4 of the first world leads to level 4 of the second, so that is the map prepared
    // above.
    currentLevelScreen(board)->changeWorld();
    board.wait(kFadeFrames);
    EXPECT_EQ(board.level().worldIndex, 1);

    Utils::AddCoins(3);
    currentLevelScreen(board)->completeGame();
    board.wait(kFadeFrames);
    EXPECT_EQ(board.screen(), ScreenKind::LevelSelectionState);
    EXPECT_EQ(Utils::Slot.playerInventory[LevelItems::ITEM_COIN], 3);
}

TEST(LevelState, TheBackKeyPausesAndResumes) {
    Board board{"@"};
    board.hold(Entity::RIGHT);
    board.back();
    board.wait(1);
    // Read a frame after the key, when the pause holds; the right key stays down throughout and
    // moves the hero on after the second press.
    const double x = board.hero().xPos;
    board.wait(30);
    EXPECT_TRUE(Utils::PauseOn);
    EXPECT_EQ(board.hero().xPos, x);

    board.back();
    board.wait(5);
    EXPECT_FALSE(Utils::PauseOn);
    EXPECT_GT(board.hero().xPos, x);
    EXPECT_EQ(board.timesHeard("select"), 2);
}

// Removes markers by the start of their class name, so "FoodBlock" also matches FoodBlockScript.
// The source becomes the prefix of the error text.
platform::MapFile withoutMarkers(std::string_view classStem, std::string source = "test.tmx") {
    platform::MapFile map = Board::mapOf({"@"});
    map.source = std::move(source);
    std::erase_if(map.markers, [&](const platform::Marker& marker) { return marker.className.starts_with(classStem); });
    return map;
}

TEST(LevelState, AMapWithoutAFrameOrFoodIsRefusedAndTheSaveUntouched) {
    Board board{"@"};
    // Compared as a whole at the end: neither the refusals nor the two failed entries may change a
    // stored value.
    const GameSlot before = SaveManager::StoredSlot();
    for (const std::string missing : {"HeroScript", "LevelStartScript", "LevelEndScript", "FoodBlockScript"}) {
        EXPECT_THAT([&] { enterLevel(board, 2, 3, withoutMarkers(missing)); },
                    testing::ThrowsMessage<platform::MapError>(testing::HasSubstr(missing)));
    }

    // Met in play, such a map leads back to level selection.
    board.game().customMaps[kFourthLevel] = {.source = "empty.tmx"};
    pressRestart(board);
    board.wait(kFadeFrames);
    EXPECT_THAT(currentLevelScreen(board)->mapError, testing::StartsWith("empty.tmx: no hero"));
    EXPECT_TRUE(board.waitUntil([&] { return board.screen() == ScreenKind::LevelSelectionState; }));

    board.game().customMaps[kFourthLevel] = withoutMarkers("FoodBlock", "bare.tmx");
    board.game().jumpTo(ScreenKind::LevelState);
    EXPECT_THAT(currentLevelScreen(board)->mapError, testing::StartsWith("bare.tmx: no food"));
    EXPECT_TRUE(board.waitUntil([&] { return board.screen() == ScreenKind::LevelSelectionState; }));
    EXPECT_TRUE(SaveManager::StoredSlot() == before);
}

}  // namespace

// Each waterfall shows a picture for every tile of its height: a few thousand tall ones would take gigabytes.
TEST(LevelState, AMapIsRefusedForThePicturesItWouldMakeNotOnlyForItsMarkers) {
    // The limit applies to pictures. 4,000 falls make 4,000 * 667 = 2,668,000, and the other 6
    // come from the rest of the map. Twenty of height 24000 make 20 * 1,001 = 20,020, just over
    // 20,000, while twenty of height 480 make 420 and are let in.
    Board board{"@"};
    const auto withWaterfalls = [](int count, double height) {
        platform::MapFile map = Board::mapOf({"@"});
        for (int i = 0; i < count; ++i)
            map.markers.push_back({.className = "WaterfallDecorationScript", .width = 24, .height = height});
        return map;
    };
    EXPECT_THAT([&] { enterLevel(board, 2, 3, withWaterfalls(4000, 16000)); },
                testing::ThrowsMessage<platform::MapError>(
                    testing::HasSubstr("too large: it would make 2668006")));  // 4,000 times a foam and 666 pieces.
    EXPECT_THAT([&] { enterLevel(board, 2, 3, withWaterfalls(20, 24000)); },
                testing::ThrowsMessage<platform::MapError>(testing::HasSubstr("at most 20000")));
    enterLevel(board, 2, 3, withWaterfalls(20, 480));
    EXPECT_EQ(board.screen(), ScreenKind::LevelState);
}
