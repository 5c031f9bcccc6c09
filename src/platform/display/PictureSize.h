#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size that a PNG, JPEG or GIF claims, read without decoding it. Nothing for any other bytes.
std::optional<PictureSize> readPictureSize(std::string_view bytes);

}  // namespace platform
