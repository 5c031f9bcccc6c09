#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game_utils/GameSlot.h"

/// The contents of the save file.
struct SaveData {
    /// A first start's.
    explicit SaveData(platform::Date now = 0) : slot{GameSlot(now), GameSlot(now), GameSlot(now)} {}

    /// Throws a std::exception for a text that is no save. What a save lacks takes a new slot's values, and an index
    /// that points outside its table reads as 0.
    static SaveData fromJson(std::string_view text, platform::Date now);
    std::string toJson() const;

    bool operator==(const SaveData&) const = default;

    bool MusicOn = true;
    bool SoundOn = true;
    bool GoogleSignedIn = false;
    std::array<GameSlot, 3> slot;
};
