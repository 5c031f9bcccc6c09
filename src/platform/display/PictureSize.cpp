#include "platform/display/PictureSize.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

/// Reading past the end throws std::out_of_range.
struct Bytes {
    std::uint32_t at(std::size_t i) const { return static_cast<unsigned char>(data.at(i)); }
    std::uint32_t little16(std::size_t i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t big16(std::size_t i) const { return at(i) << 8 | at(i + 1); }
    std::uint32_t big32(std::size_t i) const { return big16(i) << 16 | big16(i + 2); }

    std::string_view data;
};

std::optional<PictureSize> pngSize(Bytes bytes) {
    if (bytes.data.substr(12, 4) != "IHDR") return {};
    return PictureSize{bytes.big32(16), bytes.big32(20)};
}

std::optional<PictureSize> jpegSize(Bytes bytes) {
    for (std::size_t i = 2; bytes.at(i) == 0xFF;) {
        const std::uint32_t marker = bytes.at(i + 1);
        if (marker >= 0xC0 && marker <= 0xC2) return PictureSize{bytes.big16(i + 7), bytes.big16(i + 5)};
        // Only tables and notes may come first: a decoder would read any other segment differently from us.
        const bool skippable = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
        if (!skippable) break;
        i += marker == 0xFF ? 1 : 2 + bytes.big16(i + 2);
    }
    return {};
}

/// Every picture of the file has a size of its own, which need not fit the canvas, and a decoder may take any of them:
/// it passes over bytes that begin no block. Where the bytes end early, the largest size met so far stands.
std::optional<PictureSize> gifSize(Bytes bytes) {
    const auto skipBlocks = [&](std::size_t i) {
        while (bytes.at(i) != 0) i += 1 + bytes.at(i);
        return i + 1;
    };
    const std::uint32_t flags = bytes.at(10);
    std::size_t i = 13 + (flags & 0x80 ? 6U << (flags & 7) : 0);
    PictureSize largest{bytes.little16(6), bytes.little16(8)};
    bool found = false;
    try {
        for (std::uint32_t block = bytes.at(i); block != ';'; block = bytes.at(i)) {
            if (block == '!') {
                i = skipBlocks(i + 2);
                continue;
            }
            if (block != ',') {
                ++i;
                continue;
            }
            found = true;
            // A decoder gives up on an empty picture part-way through its data, and may then find another in it.
            if (bytes.little16(i + 5) == 0 || bytes.little16(i + 7) == 0) return {};
            largest = {std::max(largest.width, bytes.little16(i + 5)), std::max(largest.height, bytes.little16(i + 7))};
            const std::uint32_t own = bytes.at(i + 9);
            i = skipBlocks(i + 10 + (own & 0x80 ? 6U << (own & 7) : 0) + 1);
        }
    } catch (const std::out_of_range&) {
        if (!found) throw;
    }
    if (!found) return {};
    return largest;
}

}  // namespace

std::optional<PictureSize> readPictureSize(std::string_view bytes) {
    try {
        if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return pngSize({bytes});
        if (bytes.starts_with("\xFF\xD8")) return jpegSize({bytes});
        if (bytes.starts_with("GIF8")) return gifSize({bytes});
    } catch (const std::out_of_range&) {
        return {};  // Cut short.
    }
    return {};
}

}  // namespace platform
