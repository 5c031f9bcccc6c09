#pragma once

#include <memory>
#include <string>

namespace platform {

/// Sound effects from memory and one streamed piece of music. Without a sound device it plays nothing, quietly.
/// Volumes run from 0 to 1.
class Audio {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    /// Both answer the number to play it by, and throw std::runtime_error naming a file that is missing or broken.
    int loadEffect(const std::string& wavPath);
    int loadMusic(const std::string& oggPath);

    void playEffect(int effect, double volume);
    void stopLastEffect();
    void stopEffects();

    void playMusic(int music, bool loop, double fromSeconds = 0);
    void setMusicVolume(double volume);
    void stopMusic();

    /// What the speaker would play if there were one.
    bool isMusicPlaying() const { return musicPlaying_; }
    double musicVolume() const { return musicVolume_; }

private:
    struct Device;
    std::unique_ptr<Device> device_;
    bool musicPlaying_ = false;
    double musicVolume_ = 1;
};

}  // namespace platform
