#include "platform/runtime/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
