#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game_utils/GameSlot.h"

/// The contents of the save file.
struct SaveData {
    /// A first start's.
    explicit SaveData(platform::Date now = 0) : slot{GameSlot(now), GameSlot(now), GameSlot(now)} {}

    /// Throws a std::exception for a text that is no save, and for one that names a key twice, which would leave it
    /// unclear which to believe. What a save lacks takes a new slot's values, and an index that points outside its
    /// table reads as 0. What this game does not know, as from a later one, is described in `unknown` when given, and
    /// is not kept.
    static SaveData fromJson(std::string_view text, platform::Date now, std::string* unknown = nullptr);
    std::string toJson() const;

    bool operator==(const SaveData&) const = default;

    bool MusicOn = true;
    bool SoundOn = true;
    bool GoogleSignedIn = false;
    std::array<GameSlot, 3> slot;
};
