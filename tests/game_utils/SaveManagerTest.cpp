#include "game_utils/SaveManager.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "Utils.h"
#include "game_utils/LevelItems.h"
#include "playtest/Session.h"

namespace {

using testing::HasSubstr;

struct Saving : testing::Test {
    void writeSave(const std::string& text) { std::ofstream(path) << text; }
    static int& coins() { return Utils::Slot.playerInventory[LevelItems::ITEM_COIN]; }

    /// As a full disk: every write that would make a file larger than a few bytes fails while `play` runs.
    static void withAFullDisk(const std::function<void()>& play) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{1000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        play();
        setrlimit(RLIMIT_FSIZE, &usual);
    }

    /// Root may read and open whatever it likes: as root, the folder is handed to an ordinary user, who runs `check`
    /// in a process of its own.
    void asAnOrdinaryUser(const std::function<void()>& check) const {
        if (geteuid() != 0) return check();
        constexpr uid_t kNobody = 65534;
        constexpr int kCannotChangeUser = 77;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
        const pid_t child = fork();
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                setresuid(kNobody, kNobody, kNobody) != 0) {
                _exit(kCannotChangeUser);
            }
            check();
            std::fflush(nullptr);
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kCannotChangeUser) GTEST_SKIP() << "root cannot become another user here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks made as another user failed";
    }

    platform::TemporaryFolder folder;
    platform::Options options{.dataFolder = folder.path()};
    std::string path = folder.path() + "/tumblewick_005.json";
};

TEST_F(Saving, OnlyWhatWasSavedSurvivesARestart) {
    Session session(options);
    Utils::Slot.levelTime[3] = 12;
    SaveManager::SaveSlot();
    coins() = 7;
    Utils::Variable(GameSlot::VARIABLE_HERO_SKIN) = 4;
    SaveManager::LocalData.MusicOn = false;
    SaveManager::SaveGameVariables();

    session.relaunch();
    EXPECT_EQ(Utils::Slot.levelTime[3], 12);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_HERO_SKIN), 4);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS), 2);
    EXPECT_FALSE(Utils::MusicOn);
}

TEST_F(Saving, ShortArraysAndStrayIndicesAreMended) {
    std::string variables;
    for (int i = 0; i < 60; ++i) variables += "11,";
    writeSave(R"({"init":true,"slot":[{"levelTime":[5],"heroUnlocked":[1,true],"gameVariables":[)" + variables +
              "-3,0,0,-1]}]}");
    const Session session(options);
    EXPECT_EQ(Utils::Slot.levelTime[0], 5);
    EXPECT_EQ(Utils::Slot.levelTime[1], -1);
    EXPECT_EQ(Utils::Slot.heroUnlocked[1], 1);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_CUTSCENE_INDEX), 1);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS), 1);
    for (const int index : {GameSlot::VARIABLE_WORLD, GameSlot::VARIABLE_HERO_INDEX, GameSlot::VARIABLE_HERO_SKIN,
                            GameSlot::VARIABLE_CROSS_PROMOTION_SLOT}) {
        EXPECT_EQ(Utils::Variable(index), 0) << index;
    }
}

TEST_F(Saving, AFileThatIsNoSaveIsSetAsideAndNeverOverwritten) {
    const std::vector<std::string> broken{"",
                                          R"({"init":true,"slot":[{"levelT)",
                                          "[1]",
                                          R"({"slot":[]})",
                                          R"({"init":true,"slot":[{"levelTime":"x"}]})",
                                          R"({"init":true,"slot":[{"levelTime":[5]}],"slot":[]})",
                                          R"({"init":true,"slot":[{"levelTime":[5],"levelTime":[]}]})",
                                          std::string(100000, '[')};
    for (const std::string& text : broken) {
        writeSave(text);
        testing::internal::CaptureStderr();
        const Session session(options);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("starting fresh"));
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS), 1);
    }
    for (std::size_t i = 0; i < broken.size(); ++i) {
        EXPECT_EQ(platform::readFile(path + ".unreadable-" + std::to_string(i + 1)), broken[i]);
    }
}

// A later version of the game may store more; this one reads what it knows and keeps the file before it writes over it.
TEST_F(Saving, WhatANewerSaveHoldsBeyondThisGameIsKeptAside) {
    const std::string slot = R"({"levelTime":[5],"levelUnlocked":[1,1]})";
    std::string longInventory;
    for (int entry = 1; entry <= 128; ++entry) longInventory += ",0";
    const std::vector<std::pair<std::string, std::string>> newer{
        {R"({"init":true,"cloud":{"id":7},"slot":[)" + slot + "]}", "\"cloud\""},
        {R"({"init":true,"slot":[)" + slot + ",{},{},{}]}", "slots after the 3rd"},
        {R"({"init":true,"slot":[{"levelTime":[5]},{"pets":[1]},{}]})", "\"pets\" of slot 2"},
        {R"({"init":true,"slot":[{"levelTime":[5],"playerInventory":[0)" + longInventory + "]}]}",
         "entries after the 128th of \"playerInventory\" of slot 1"},
    };
    for (std::size_t i = 0; i < newer.size(); ++i) {
        const auto& [text, what] = newer[i];
        writeSave(text);
        testing::internal::CaptureStderr();
        const Session session(options);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("does not read (" + what));
        EXPECT_THAT(said, HasSubstr("keeping it as " + path + ".newer-" + std::to_string(i + 1)));
        EXPECT_EQ(platform::readFile(path + ".newer-" + std::to_string(i + 1)), text);
        EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS), 1);
        EXPECT_EQ(Utils::Slot.levelTime[0], 5) << text;
    }
}

// Whoever took the right to read the save away may give it back: it is not damaged, and nothing is written over it.
TEST_F(Saving, ASaveThatMayNotBeReadIsLeftAsItIs) {
    const std::string progress = R"({"init":true,"slot":[{"levelTime":[5]}]})";
    for (const auto mode : {std::filesystem::perms::none, std::filesystem::perms::owner_write}) {
        writeSave(progress);
        std::filesystem::permissions(path, mode);
        asAnOrdinaryUser([&] {
            testing::internal::CaptureStderr();
            Session session(options);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_THAT(said, HasSubstr("cannot read " + path + " (Permission denied): leaving it as it is"));
            EXPECT_THAT(said, testing::Not(HasSubstr("starting fresh")));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;

            Utils::Slot.levelTime[3] = 12;
            SaveManager::SaveSlot();
            session.runtime().quit();
            EXPECT_EQ(SaveManager::StoredSlot().levelTime[3], 12) << "the run goes on with what it has won";
        });
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(platform::readFile(path), progress);
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
    }
}

// Without the lock two copies could each write over what the other has won.
TEST_F(Saving, AFolderThatCannotBeLockedIsNotUsed) {
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    asAnOrdinaryUser([&] {
        EXPECT_THAT([&] { platform::Runtime runtime(options); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                        "cannot lock " + folder.path() + " (Permission denied), so another copy of the game could")));
    });
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Saving, AFullDiskLeavesTheOldSaveAndPlayGoesOn) {
    Session session(options);
    const std::string before = platform::readFile(path);

    testing::internal::CaptureStderr();
    withAFullDisk([] {
        coins() = 9;
        SaveManager::SaveSlot();
    });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
    EXPECT_EQ(platform::readFile(path), before);

    SaveManager::SaveSlot();
    session.relaunch();
    EXPECT_EQ(coins(), 9);
}

// The last save of a run may fail though the disk takes writes again seconds later.
TEST_F(Saving, WhatASaveCouldNotWriteIsWrittenAtTheNextChance) {
    const std::vector<std::pair<const char*, std::function<void(Session&)>>> chances{
        {"quitting", [](Session& session) { session.runtime().quit(); }},
        {"the background", [](Session& session) { session.background(); }},
        {"another file's save", [](Session& session) { session.runtime().gameServices.unlockAchievement("a"); }},
    };
    for (const auto& [chance, take] : chances) {
        Session session(options);
        withAFullDisk([] {
            coins() = 9;
            SaveManager::SaveSlot();
        });
        take(session);
        session.relaunch();
        EXPECT_EQ(coins(), 9) << chance;
        coins() = 0;
        SaveManager::SaveSlot();
    }
}

TEST_F(Saving, AFolderRemovedDuringPlayIsMadeAgainAndLockedAgain) {
    Session session(options);
    std::filesystem::remove_all(folder.path());
    coins() = 5;
    SaveManager::SaveSlot();
    EXPECT_THAT([&] { platform::Runtime second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    session.relaunch();
    EXPECT_EQ(coins(), 5);
}

// Whatever stands where the new save is first written, the save writes into no other file.
TEST_F(Saving, TheNewSaveIsWrittenThroughNoLinkNorIntoAPipe) {
    const std::string temporary = path + ".tmp";
    const std::vector<std::function<void(const std::string&)>> traps{
        [&](const std::string& victim) { std::filesystem::create_symlink(victim, temporary); },
        [&](const std::string& victim) { std::filesystem::create_hard_link(victim, temporary); },
        [&](const std::string&) { mkfifo(temporary.c_str(), 0600); },
    };
    const platform::TemporaryFolder elsewhere;
    const std::string victim = elsewhere.path() + "/precious";
    for (const auto& trap : traps) {
        std::ofstream(victim) << "precious";
        Session session(options);
        trap(victim);
        coins() = 6;
        SaveManager::SaveSlot();
        EXPECT_EQ(platform::readFile(victim), "precious");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        session.relaunch();
        EXPECT_EQ(coins(), 6);
    }
}

// Each save that is not made says why, as the first line did.
TEST_F(Saving, WhatKeepsASaveFromBeingWrittenIsSaid) {
    const std::string tooLong = folder.path() + "/" + std::string(300, 'a');
    testing::internal::CaptureStderr();
    std::optional<Session> session(std::in_place, platform::Options{.dataFolder = tooLong});
    SaveManager::SaveSlot();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("cannot look for " + tooLong + "/tumblewick_005.json (File name too long)"));
    EXPECT_THAT(said, HasSubstr("cannot save " + tooLong + "/tumblewick_005.json: File name too long"));
    EXPECT_THAT(said, testing::Not(HasSubstr("unreadable")));

    // A later version's save, which no copy can be made of on a full disk.
    const std::string newer = R"({"init":true,"cloud":")" + std::string(2000, 'c') + R"(","slot":[{"levelTime":[5]}]})";
    writeSave(newer);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tight);
    session.emplace(options);
    setrlimit(RLIMIT_FSIZE, &usual);
    SaveManager::SaveSlot();
    said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("no copy could be made (File too large), so it is left as it is"));
    EXPECT_THAT(said, HasSubstr("cannot save " + path +
                                ": it holds what this game does not read, and no copy of it could be made (File too"));
    EXPECT_THAT(said, testing::Not(HasSubstr("unreadable")));
    EXPECT_EQ(platform::readFile(path), newer);
}

TEST_F(Saving, ASecondCopyOnTheSameFolderIsTurnedAway) {
    const Session session(options);
    EXPECT_THAT([&] { platform::Runtime second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
