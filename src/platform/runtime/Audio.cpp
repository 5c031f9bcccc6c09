/*
 * Loads sound files whole, checks their structure, and plays them through SDL_mixer. A load
 * answers an index into the device's list of effects or pieces, and the play calls take that
 * index. The device pointer is null when no device was wanted or none opened; loads then still
 * read and check their file but answer 0, and the play calls reach no mixer. The state of the
 * music is recorded either way.
 */
#include "platform/runtime/Audio.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Sdl.h"
#include "platform/runtime/Files.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;

// The mixer's full volume is 128, so 0.5 becomes 64. Negative volumes are raised to 0, since the
// mixer takes a negative number as a question and would leave the volume as it was.
int toMixerVolume(double volume) {
    return static_cast<int>(std::lround(std::max(volume, 0.0) * MIX_MAX_VOLUME));
}

// Goes from the highest byte down: 24 08 00 00 in hex reads as 0x0824, or 2084. The caller ensures
// that four bytes are there. Without the unsigned cast, bytes from 0x80 up would spread their sign
// over the rest.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

[[noreturn]] void refuse(const std::string& path, std::string_view why) {
    throw std::runtime_error(path + ": " + std::string(why));
}

/// A WAV file: a RIFF form of chunks, among them the format and the samples, each whole.
void checkWave(const std::string& path, std::string_view bytes) {
    constexpr std::size_t kFormHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (bytes.size() < kFormHeader || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        refuse(path, "not a sound file of the expected kind");
    }
    // The form's size leaves out its first 8 bytes: a file of 44 bytes states 36. The sum is taken
    // in 64 bits so that a huge size cannot wrap round and pass.
    if (std::uint64_t{littleEndian(bytes, 4)} + 8 > bytes.size()) refuse(path, "the sound file is cut short");
    bool format = false;
    bool samples = false;
    for (std::size_t at = kFormHeader; at + kChunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = littleEndian(bytes, at + 4);
        if (at + kChunkHeader + size > bytes.size()) refuse(path, "the sound file is cut short");
        format = format || id == "fmt ";
        samples = samples || id == "data";
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    if (!format || !samples) refuse(path, "the sound file is cut short");
}

/// An Ogg file: whole pages from the first byte to the last, the last of them marked as the end of the stream.
void checkOgg(const std::string& path, std::string_view bytes) {
    constexpr std::size_t kPageHeader = 27;
    constexpr unsigned char kLastPage = 4;
    if (!bytes.starts_with("OggS")) refuse(path, "not a sound file of the expected kind");
    unsigned char flags = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (at + kPageHeader > bytes.size() || bytes.substr(at, 4) != "OggS")
            refuse(path, "the sound file is cut short");
        // Overwritten page by page, so that after the loop it holds the flags of the last one.
        flags = static_cast<unsigned char>(bytes[at + 5]);
        const std::size_t segments = static_cast<unsigned char>(bytes[at + kPageHeader - 1]);
        if (at + kPageHeader + segments > bytes.size()) refuse(path, "the sound file is cut short");
        // The header's last byte counts the segments, and a table of their lengths follows it.
        // With lengths 255 and 10, the page takes 27 + 2 + 265 = 294 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(bytes[at + kPageHeader + i]);
        at += kPageHeader + segments + body;
        if (at > bytes.size()) refuse(path, "the sound file is cut short");
    }
    if ((flags & kLastPage) == 0) refuse(path, "the sound file is cut short");
}

// The stream reads the bytes in place without copying them, so they must outlive it.
sdl::Owner<SDL_RWops, SDL_RWclose> streamOver(std::string_view bytes) {
    return sdl::Owner<SDL_RWops, SDL_RWclose>(
        sdl::checked(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "cannot read a sound"));
}

}  // namespace

struct Audio::Device {
    Device() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
        if (open) {
            Mix_AllocateChannels(kEffectChannels);
        } else {
            // After a failed start nothing is left to undo, which is why the destructor returns at
            // once when `open` is false.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (!open) return;
        // Chunks and music must be freed while the mixer is still open; left to the members' own
        // destruction, they would go after it had closed.
        effects.clear();
        pieces.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open = false;
    int lastChannel = -1;
    std::vector<sdl::Owner<Mix_Chunk, Mix_FreeChunk>> effects;
    // A deque, since adding at its end leaves the earlier strings where they are, and the pieces
    // go on reading from them.
    std::deque<std::string> scores;  ///< What the pieces stream from, in their order; it outlives them.
    std::vector<sdl::Owner<Mix_Music, Mix_FreeMusic>> pieces;
};

Audio::Audio(bool useDevice) {
    if (useDevice) device_ = std::make_unique<Device>();
    // From here on, a device that is not null is an open one, so the other methods test the
    // pointer alone.
    if (device_ && !device_->open) device_.reset();
}

Audio::~Audio() = default;

// A missing, foreign or cut file stops the start on a silent machine just as it does on any other.
int Audio::loadEffect(const std::string& wavPath) {
    const std::string bytes = readFile(wavPath);
    checkWave(wavPath, bytes);
    if (!device_) return 0;
    // The effect is decoded in full here, so `bytes` may go when the method returns. The 1 hands
    // the stream to the mixer to close, hence the `release`.
    device_->effects.emplace_back(sdl::checked(Mix_LoadWAV_RW(streamOver(bytes).release(), 1), wavPath));
    return static_cast<int>(device_->effects.size()) - 1;
}

int Audio::loadMusic(const std::string& oggPath) {
    std::string bytes = readFile(oggPath);
    checkOgg(oggPath, bytes);
    if (!device_) return 0;
    // Music is decoded as it plays, so its bytes move into the device before the stream is laid
    // over them.
    const std::string& score = device_->scores.emplace_back(std::move(bytes));
    device_->pieces.emplace_back(sdl::checked(Mix_LoadMUS_RW(streamOver(score).release(), 1), oggPath));
    return static_cast<int>(device_->pieces.size()) - 1;
}

void Audio::playEffect(int effect, double volume) {
    if (!device_) return;
    Mix_Chunk* chunk = device_->effects.at(effect).get();
    // The volume belongs to the chunk, so it also changes earlier plays of this effect that still
    // sound.
    Mix_VolumeChunk(chunk, toMixerVolume(volume));
    // The mixer picks a free channel. When all 32 are busy it answers -1: the effect is dropped
    // and the last channel stays as it was.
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
    // Music counts its plays, with -1 for no end and 1 for once, while the 0 given for effects
    // counts repeats after the first play.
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
