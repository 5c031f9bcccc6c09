#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// How one run of the application is set up.
struct Options {
    int width = 180;  ///< Of the screen, in device pixels.
    int height = 320;
    std::string dataFolder;
    /// Scheme and host of the maker's web service. Empty means that no request is made.
    std::string serviceUrl;
    /// Without one, every run is different.
    std::optional<std::uint64_t> seed;
    /// Without a window and a sound card.
    bool headless = true;
};

}  // namespace platform
