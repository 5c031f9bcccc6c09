#pragma once

#include <string>
#include <string_view>

/// The texts that the player reads, by key.
class StringsManager {
public:
    /// Throws std::runtime_error when the table is missing or broken.
    static void Init();
    /// "STRING NOT FOUND" for a key that the table lacks.
    static const std::string& GetString(std::string_view key);
};
