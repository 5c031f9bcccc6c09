#include "platform/runtime/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "SoundSystem.h"
#include "Utils.h"
#include "playtest/Session.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSamplesPerSecond = 2 * 44100;
constexpr int kAudible = 300;

/// Stands where the sound card would: SDL's disk driver writes the mixer's output to a file, faster than it plays.
class Speaker {
public:
    Speaker() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~Speaker() {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    /// Forgets what has been played so far, and what the mixer still had on its way.
    void skip() {
        position_ = std::filesystem::file_size(path_);
        peakOfNext(0.1);
    }

    /// Whether anything is heard between the last `skip` and a second from now.
    bool hearsSomething() {
        const auto end = std::filesystem::file_size(path_) + kSamplesPerSecond * sizeof(std::int16_t);
        while (position_ < end) {
            if (peakOfNext(0.05) > kAudible) return true;
        }
        return false;
    }

private:
    int peakOfNext(double seconds) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        const std::size_t bytes = samples.size() * sizeof(std::int16_t);
        while (std::filesystem::file_size(path_) < position_ + bytes) std::this_thread::sleep_for(1ms);
        std::ifstream file(path_, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(position_));
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
        position_ += bytes;
        return *std::ranges::max_element(samples);
    }

    platform::TemporaryFolder folder_;
    std::string path_ = folder_.path() + "/output.raw";
    std::uintmax_t position_ = 0;
};

platform::Options withSoundCard() {
    platform::Options options;
    options.headless = false;
    return options;
}

struct Mixer : testing::Test {
    Speaker speaker;
    Session session{withSoundCard()};  // Starting the game loads every asset that it has a name for.
};

TEST_F(Mixer, PlaysEveryAsset) {
    platform::Audio& audio = session.runtime().audio;
    for (const auto& file : std::filesystem::directory_iterator(platform::assetPath("audio"))) {
        SoundSystem::StopAll();
        speaker.skip();
        if (file.path().extension() == ".ogg") {
            audio.playMusic(audio.loadMusic(file.path()), false);
        } else {
            audio.playEffect(audio.loadEffect(file.path()), 0.4);
        }
        EXPECT_TRUE(speaker.hearsSomething()) << file.path();
    }
}

TEST_F(Mixer, PlaysEveryNameThatTheGameAsksFor) {
    // Every name of the effect table, synonyms included.
    std::istringstream effects(
        "logo confirmLong confirmShort select selectGo selectBack error splash_appear stars block_push "
        "block_impact block_destroy block_destroyed block_enemy_hit coin block_appear door_exit hero_hurt "
        "cheer explosion dig hud_font chest door_open chest_shake chicken stomp impact_big woosh boss_hit "
        "quellan fire fire_bullet wind_strong gacha impact gacha_tap pop iteam_appear teleport water "
        "water_bullet fall hero_spotted door_closed ice hourglass hurry unlock cat_scroll splash");
    for (std::string name; effects >> name;) {
        SoundSystem::StopAll();
        for (int frame = 0; frame < 60; ++frame) SoundSystem::Update();  // Past every cool-down.
        speaker.skip();
        SoundSystem::PlaySound(name);
        EXPECT_TRUE(speaker.hearsSomething()) << name;
    }
    for (const std::string_view name : {"intro", "splash", "menu", "world_1", "world_2", "world_3", "world_4"}) {
        SoundSystem::StopAll();
        speaker.skip();
        SoundSystem::PlayMusic(name, -1, true);
        EXPECT_TRUE(speaker.hearsSomething()) << name;
    }
}

TEST_F(Mixer, IsSilentAfterAFadeOutAndWithBothSettingsOff) {
    SoundSystem::PlayMusic("world_1");
    EXPECT_TRUE(speaker.hearsSomething());
    SoundSystem::StopMusic();
    for (int frame = 0; frame < 20; ++frame) SoundSystem::Update();
    speaker.skip();

    Utils::MusicOn = Utils::SoundOn = false;
    SoundSystem::PlayMusic("menu");
    SoundSystem::PlaySound("coin");
    EXPECT_FALSE(speaker.hearsSomething());

    Utils::SoundOn = true;
    SoundSystem::PlaySound("coin");
    EXPECT_TRUE(speaker.hearsSomething());
}

}  // namespace
