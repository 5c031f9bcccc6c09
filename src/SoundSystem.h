#pragma once

#include <string>
#include <string_view>

#include "platform/Signal.h"

/// Plays effects and music by name. Cool-downs keep a burst of like events down to one sound.
class SoundSystem {
public:
    /// Throws std::runtime_error naming an asset that is missing or broken.
    static void InitSounds();
    /// Once a frame: fades and cool-downs.
    static void Update();

    /// A name without a sound plays nothing.
    static void PlaySound(std::string_view soundName);
    /// Stops the effect that started last.
    static void StopSound();
    static void StopAll();

    /// A track that is playing already plays on, unless `forced`. `time` is the start, in milliseconds.
    static void PlayMusic(std::string_view musicName, int time = -1, bool forced = false, bool fadeIn = false);
    static void PlayLastMusic(bool force = false);
    /// Fades out over 20 frames, unless `instant`.
    static void StopMusic(bool instant = false, bool keepName = false);
    static void TurnOffMusicVolume();
    static void TurnOnMusicVolume();

    /// The track last asked for; empty after a stop.
    static inline std::string LastMusicName;
    /// Tells tools and tests of every effect that starts, by the name it was asked by.
    static inline platform::Signal<std::string_view> effectStarted;
};
