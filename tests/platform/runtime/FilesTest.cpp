#include "platform/runtime/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/MapFile.h"
#include "playtest/Session.h"

namespace {

using testing::HasSubstr;

struct OddFiles : testing::Test {
    std::string fifo(const std::string& name) {
        const std::string path = folder.path() + "/" + name;
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    /// The first `bytes` of one of the game's own files.
    std::string cut(const std::string& asset, std::size_t bytes) {
        const std::string path = folder.path() + "/" + std::filesystem::path(asset).filename().string();
        std::ofstream(path, std::ios::binary) << platform::readFile(platform::assetPath(asset)).substr(0, bytes);
        return path;
    }

    platform::TemporaryFolder folder;
    platform::Audio silent{false};
};

// A named pipe never ends: read, it would hold the game up for ever, without a word.
TEST_F(OddFiles, AreRefusedByEveryReaderWithoutWaiting) {
    const std::string atlas = platform::assetPath("atlases/HudSpriteSheet");
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> readers{
        {"map.tmx", [](const std::string& path) { platform::MapFile::load(path); }},
        {"atlas.png", [&](const std::string& path) { platform::TextureAtlas(path, atlas + ".xml"); }},
        {"atlas.xml", [&](const std::string& path) { platform::TextureAtlas(atlas + ".png", path); }},
        {"sound.wav", [&](const std::string& path) { silent.loadEffect(path); }},
        {"music.ogg", [&](const std::string& path) { silent.loadMusic(path); }},
    };
    for (const auto& [name, read] : readers) {
        const std::string path = fifo(name);
        EXPECT_THAT([&] { read(path); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("not a regular file")))
            << name;
        EXPECT_THAT([&] { read(folder.path()); }, testing::Throws<std::runtime_error>()) << name;
    }
}

TEST_F(OddFiles, APipeInPlaceOfTheSaveIsSetAside) {
    const std::string save = fifo("tumblewick_005.json");
    testing::internal::CaptureStderr();
    const Session session({.dataFolder = folder.path()});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("not a regular file); starting fresh"));
    EXPECT_TRUE(std::filesystem::is_fifo(save + ".unreadable-1"));
    EXPECT_TRUE(std::filesystem::is_regular_file(save));
}

TEST_F(OddFiles, ASoundFileCutShortIsReported) {
    for (const std::size_t bytes : {20, 50, 3000}) {
        EXPECT_THAT([&] { silent.loadEffect(cut("audio/SoundCoin.wav", bytes)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("cut short")))
            << bytes;
    }
    for (const std::size_t bytes : {30, 5000, 40000}) {
        EXPECT_THAT([&] { silent.loadMusic(cut("audio/MusicMenu.ogg", bytes)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("cut short")))
            << bytes;
    }
    EXPECT_NO_THROW(silent.loadEffect(cut("audio/SoundCoin.wav", std::string::npos)));
    EXPECT_NO_THROW(silent.loadMusic(cut("audio/MusicMenu.ogg", std::string::npos)));
}

}  // namespace

namespace {

/// Whether the folder becomes empty within a few seconds.
bool emptiedSoon(const std::string& folder) {
    for (int wait = 0; wait < 500 && !std::filesystem::is_empty(folder); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::is_empty(folder);
}

// A killed run destroys nothing: another process removes its folder after it, even when the kill was meant for its
// whole group. After a run that ended well, the name may be anyone's, and nothing more is removed.
TEST(TemporaryFolder, OneToBeRemovedEvenIfKilledIsRemovedHoweverTheProcessEnds) {
    enum Ending { Killed, GroupInterrupted, Destroyed };
    const platform::TemporaryFolder temporary;
    for (const Ending ending : {Killed, GroupInterrupted, Destroyed}) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t run = fork();
        if (run == 0) {
            setpgid(0, 0);
            setenv("TMPDIR", temporary.path().c_str(), 1);
            std::optional<platform::TemporaryFolder> folder(std::in_place,
                                                            platform::TemporaryFolder::Removal::EvenIfKilled);
            std::ofstream(folder->path() + "/tumblewick_005.json") << "{}";
            const std::string path = folder->path();
            if (ending == Destroyed) folder.reset(), std::filesystem::create_directory(path);
            if (write(report[1], "!", 1) != 1 || ending == Destroyed) _exit(0);
            pause();
        }
        close(report[1]);
        char word = 0;
        ASSERT_EQ(read(report[0], &word, 1), 1);
        close(report[0]);
        if (ending == Killed) kill(run, SIGKILL);
        if (ending == GroupInterrupted) kill(-run, SIGINT);
        waitpid(run, nullptr, 0);
        if (ending == Destroyed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_FALSE(std::filesystem::is_empty(temporary.path())) << "another's folder was removed";
            std::filesystem::remove_all(temporary.path());
            std::filesystem::create_directory(temporary.path());
        } else {
            EXPECT_TRUE(emptiedSoon(temporary.path())) << ending;
        }
    }
}

}  // namespace
