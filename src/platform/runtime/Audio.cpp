#include "platform/runtime/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/Sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;

int toMixerVolume(double volume) {
    return static_cast<int>(std::lround(std::max(volume, 0.0) * MIX_MAX_VOLUME));
}

/// A missing or foreign file stops the start on a silent machine just as it does on any other.
void requireSignature(const std::string& path, std::string_view signature) {
    const sdl::Owner<SDL_RWops, SDL_RWclose> file(sdl::checked(SDL_RWFromFile(path.c_str(), "rb"), path));
    std::array<char, 44> header{};
    if (SDL_RWread(file.get(), header.data(), header.size(), 1) != 1 ||
        !std::string_view(header.data(), header.size()).starts_with(signature)) {
        throw std::runtime_error(path + ": not a sound file of the expected kind");
    }
}

}  // namespace

struct Audio::Device {
    Device() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
        if (open) {
            Mix_AllocateChannels(kEffectChannels);
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (!open) return;
        effects.clear();
        pieces.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open = false;
    int lastChannel = -1;
    std::vector<sdl::Owner<Mix_Chunk, Mix_FreeChunk>> effects;
    std::vector<sdl::Owner<Mix_Music, Mix_FreeMusic>> pieces;
};

Audio::Audio(bool useDevice) {
    if (useDevice) device_ = std::make_unique<Device>();
    if (device_ && !device_->open) device_.reset();
}

Audio::~Audio() = default;

int Audio::loadEffect(const std::string& wavPath) {
    requireSignature(wavPath, "RIFF");
    if (!device_) return 0;
    device_->effects.emplace_back(sdl::checked(Mix_LoadWAV(wavPath.c_str()), wavPath));
    return static_cast<int>(device_->effects.size()) - 1;
}

int Audio::loadMusic(const std::string& oggPath) {
    requireSignature(oggPath, "OggS");
    if (!device_) return 0;
    device_->pieces.emplace_back(sdl::checked(Mix_LoadMUS(oggPath.c_str()), oggPath));
    return static_cast<int>(device_->pieces.size()) - 1;
}

void Audio::playEffect(int effect, double volume) {
    if (!device_) return;
    Mix_Chunk* chunk = device_->effects.at(effect).get();
    Mix_VolumeChunk(chunk, toMixerVolume(volume));
    if (const int channel = Mix_PlayChannel(-1, chunk, 0); channel >= 0) device_->lastChannel = channel;
}

void Audio::stopLastEffect() {
    if (device_ && device_->lastChannel >= 0) Mix_HaltChannel(device_->lastChannel);
}

void Audio::stopEffects() {
    if (device_) Mix_HaltChannel(-1);
}

void Audio::playMusic(int music, bool loop, double fromSeconds) {
    musicPlaying_ = true;
    if (device_) Mix_FadeInMusicPos(device_->pieces.at(music).get(), loop ? -1 : 1, 0, fromSeconds);
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = volume;
    if (device_) Mix_VolumeMusic(toMixerVolume(volume));
}

void Audio::stopMusic() {
    musicPlaying_ = false;
    if (device_) Mix_HaltMusic();
}

}  // namespace platform
