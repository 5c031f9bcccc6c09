#pragma once

#include <string>
#include <string_view>

/// The texts that the player reads, by key.
class StringsManager {
public:
    /// Throws std::runtime_error when the table is missing, broken or empty, or is not UTF-8 text.
    static void Init();
    /// The same, from another table in place of the game's own.
    static void Load(const std::string& path);
    /// "STRING NOT FOUND" for a key that the table lacks.
    static const std::string& GetString(std::string_view key);
};
