/*
 * Runs a whole game session and checks how achievements, best scores and the sign-in outlast a
 * relaunch, and how a file of records is read or set aside. The Records tests write the file first
 * and then start a session on its folder, because the message they look for has to appear while
 * the session is being built. Scores and unlocks then go through the game's services, and a
 * relaunch shows what reached the disk.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Utils.h"
#include "platform/runtime/Files.h"
#include "playtest/Session.h"

namespace {

using testing::HasSubstr;

struct Records : testing::Test {
    /// Starts the game on `text` as the file of records, and says what it said.
    std::string startOn(const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the session can open it. Opening it this way also empties what an
        // earlier call left.
        std::ofstream(path) << text;
        testing::internal::CaptureStderr();
        // A second call first destroys the old session and then builds the new one, all inside the
        // capture.
        session.emplace(platform::Options{.dataFolder = folder.path()});
        return testing::internal::GetCapturedStderr();
    }
    platform::GameServices& services() { return session->runtime().gameServices; }

    // The order of these three matters: path is made from folder, and the session is destroyed
    // before the folder it runs on.
    platform::TemporaryFolder folder;
    std::string path = folder.path() + "/game_services.json";
    std::optional<Session> session;
};

}  // namespace

TEST(GameServices, KeepUnlocksTheLowestScoreAndTheSignInAcrossStarts) {
    Session session;
    session.runtime().gameServices.unlockAchievement("skin_3");
    // The lowest score stands in the middle, so keeping the first (300) or the last (290) would
    // fail just as keeping the highest would.
    for (const int score : {300, 280, 290}) session.runtime().gameServices.submitScore("steps_world_1", score);
    Utils::Variable(GameSlot::VARIABLE_GOOGLE_SIGN_IN) = 1;
    Utils::StartNewGame();

    session.relaunch();
    session.wait(1);
    const auto& services = session.runtime().gameServices;
    EXPECT_TRUE(services.isUnlocked("skin_3"));
    EXPECT_FALSE(services.isUnlocked("skin_4"));
    EXPECT_EQ(services.bestScore("steps_world_1"), 280);
    EXPECT_TRUE(services.isSignedIn());
}

TEST(GameServices, AViewKeepsTheTapOrBackKeyThatClosesItFromTheGame) {
    Session session;
    auto& services = session.runtime().gameServices;
    int heard = 0;
    // Keys and touches add to one count, so the single zero at the end covers both. Each view is
    // closed by a different input.
    const auto keys = session.runtime().stage.keyDown.connect([&](platform::Key) { ++heard; });
    const auto touches = session.runtime().stage.touched.connect([&](const platform::Touch&) { ++heard; });

    services.showAchievements();
    session.back();
    EXPECT_FALSE(services.isViewOpen());
    services.showLeaderboards();
    session.tap(90, 160);
    EXPECT_FALSE(services.isViewOpen());
    EXPECT_EQ(heard, 0);
}

// Not one of these was written by the game; each is set aside whole, and a later score writes a file of its own.
TEST_F(Records, AScoreThatIsNoWholeIntegerOrAKeyNamedTwiceSetsTheFileAside) {
    // Each text comes with a piece that the message must contain. 2147483648 is whole but one more
    // than an int holds, 12.5 is in range but not whole, and "12" is a string.
    const std::vector<std::pair<std::string, std::string>> broken{
        {R"({"achievements":[],"leaderboards":{"x":1e300}})", "1e+300"},
        {R"({"achievements":[],"leaderboards":{"x":-1e300}})", "-1e+300"},
        {R"({"achievements":[],"leaderboards":{"x":2147483648.5}})", "2147483648.5"},
        {R"({"achievements":[],"leaderboards":{"x":2147483648}})", "2147483648"},
        {R"({"achievements":[],"leaderboards":{"x":12.5}})", "12.5"},
        {R"({"achievements":[],"leaderboards":{"x":"12"}})", "\"12\""},
        {R"({"achievements":["skin_1"],"achievements":[],"leaderboards":{}})", "\"achievements\" appears twice"},
        {R"({"achievements":[],"leaderboards":{"x":3,"x":2}})", "\"x\" appears twice"},
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const auto& [text, why] = broken[i];
        const std::string said = startOn(text);
        EXPECT_THAT(said, HasSubstr(why));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_FALSE(services().bestScore("x")) << text;
        services().submitScore("x", 40);
        // All rounds share one folder, so the number in the name goes up by one each time. Reading
        // the copy after submitScore shows that the new score did not write over it.
        EXPECT_EQ(platform::readFile(path + ".unreadable-" + std::to_string(i + 1)), text);
    }
    session->relaunch();
    EXPECT_EQ(services().bestScore("x"), 40);
}

TEST_F(Records, ScoresAtTheEdgesOfAnIntegerAreKept) {
    // 2147483647.0 is written with a fraction, but its value is whole and still fits.
    startOn(R"({"achievements":[],"leaderboards":{"low":-2147483648,"high":2147483647.0}})");
    EXPECT_EQ(services().bestScore("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(services().bestScore("high"), std::numeric_limits<int>::max());
}

// A later version of the game may keep more; this one reads what it knows and keeps the file before it writes over it.
TEST_F(Records, WhatANewerFileHoldsBeyondThisGameIsKeptAside) {
    const std::string newer =
        R"({"achievements":["skin_3"],"friends":["ann"],"leaderboards":{"steps_world_1":280},"seasons":{}})";
    const std::string said = startOn(newer);
    EXPECT_THAT(said, HasSubstr("does not read (\"friends\", \"seasons\"); keeping it as " + path + ".newer-1"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_TRUE(services().isUnlocked("skin_3"));
    EXPECT_EQ(services().bestScore("steps_world_1"), 280);
    // This change makes the game write its own file, after which the copy must still match the
    // newer text character for character.
    services().unlockAchievement("skin_4");
    EXPECT_EQ(platform::readFile(path + ".newer-1"), newer);
    session->relaunch();
    EXPECT_TRUE(services().isUnlocked("skin_3"));
    EXPECT_TRUE(services().isUnlocked("skin_4"));
}
