#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t scans = 1;  ///< How many times a decoder goes over the whole picture: a JPEG's scans.
};

/// The size that a PNG, JPEG or GIF claims, read without decoding it. Nothing for any other bytes.
std::optional<PictureSize> readPictureSize(std::string_view bytes);

/// Throws std::runtime_error, saying why, for a picture that would cost too much to decode: wider or higher than
/// `mostSide`, or made of more scans than an encoder writes.
void refuseCostly(const PictureSize& size, std::uint32_t mostSide);

}  // namespace platform
