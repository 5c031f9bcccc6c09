/*
 * Checks that a save survives a process killed at a random moment and a folder that cannot be
 * written. The first test forks a child that saves without pause and reports through a pipe, kills
 * it, relaunches the session and compares what was stored with the last report. The second plays
 * on in a child process and then compares the save file byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "Utils.h"
#include "game_utils/SaveManager.h"
#include "playtest/Session.h"
#include "support/Endurance.h"

namespace {

/// Saves for ever, each time with the next number all over the slot, and reports each save once it has returned.
[[noreturn]] void keepSaving(int reports) {
    // Counting goes on from the loaded slot, so after each relaunch the numbers keep rising and an
    // old save cannot pass for a new one.
    for (int number = Utils::Slot.levelItems[0] + 1;; ++number) {
        Utils::Slot.levelItems.fill(number);
        Utils::Slot.playerInventory.fill(number);
        SaveManager::SaveSlot();
        if (write(reports, &number, sizeof number) != sizeof number) _exit(1);
    }
}

TEST(Endurance, AKillWhileSavingLeavesTheOldSaveOrTheNew) {
    Session session;
    std::mt19937 dice(1);
    for (int kills = rounds(30, 1000); kills > 0; --kills) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        if (saver == 0) keepSaving(reports[1]);
        // The parent has to give up its own write end: the draining loop below stops only when
        // read() finds no writer left.
        close(reports[1]);

        int lastReported = 0;
        // Waits for the first finished save, so there is a known number before the kill, which
        // follows up to 5 milliseconds later.
        ASSERT_GT(read(reports[0], &lastReported, sizeof lastReported), 0);
        usleep(dice() % 5000);
        kill(saver, SIGKILL);
        // Once the child is reaped nothing more can enter the pipe, so the last number drained is
        // the last one reported.
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &lastReported, sizeof lastReported) > 0) continue;
        close(reports[0]);

        session.relaunch();
        const int stored = Utils::Slot.levelItems.front();
        // The child may die after a save has taken effect but before its report, so one more than
        // the last report is right too.
        ASSERT_TRUE(stored == lastReported || stored == lastReported + 1) << stored << " after " << lastReported;
        // One end of each array is compared: a save mixed from two rounds would show different
        // numbers.
        ASSERT_EQ(Utils::Slot.playerInventory.back(), stored);
    }
}

TEST(Endurance, AReadOnlyFolderKeepsItsSaveAndTheGameRuns) {
    namespace fs = std::filesystem;
    const platform::TemporaryFolder folder;
    const std::string path = folder.path() + "/" + SaveManager::dataName;
    Session session({.dataFolder = folder.path()});
    Utils::Slot.levelTime[0] = 7;
    SaveManager::SaveSlot();
    const std::string before = platform::readFile(path);

    fs::permissions(folder.path(), static_cast<fs::perms>(0555));
    const auto playAsAnOrdinaryUser = [&] {
        // Permission bits do not bind root, so a root run gives up its user id first. This happens
        // in the child that EXPECT_EXIT creates, and code 2 keeps a failure here distinct from the
        // expected 7.
        if (geteuid() == 0 && seteuid(65534) != 0) _exit(2);
        SaveManager::Init();
        SaveManager::LoadSlot();
        Utils::StartNewGame();
        session.wait(100);
        // The exit code carries the loaded value out of the child, showing that the old save was
        // still read and kept through the new game.
        _exit(Utils::Slot.levelTime[0]);
    };
    EXPECT_EXIT(playAsAnOrdinaryUser(), testing::ExitedWithCode(7), "cannot save");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(platform::readFile(path), before);
}

}  // namespace
