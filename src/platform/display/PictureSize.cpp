#include "platform/display/PictureSize.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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

// An encoder writes one scan for each colour, or about ten for a progressive picture (six for a grey one), and those
// that tune the script write a few more. Each scan takes a pass over the whole picture, so one made of thousands of
// tiny scans takes minutes to decode; this many, a fraction of a second.
constexpr std::uint32_t kMostScans = 64;

constexpr std::uint32_t kStartOfScan = 0xDA;
constexpr std::uint32_t kEndOfPicture = 0xD9;

/// Any frame header, whatever the coding: baseline, extended, progressive, lossless or hierarchical, with Huffman or
/// arithmetic codes. The other three of the range hold tables or nothing.
bool isFrameHeader(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Markers that stand alone, with no length: restarts inside a scan, and the temporary one.
bool standsAlone(std::uint32_t marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

/// Walks the markers as a decoder does: it passes over bytes that begin none, stuffed bytes in a scan's data and fill
/// bytes, and it takes the first frame header. Where the bytes end early, what was met so far stands.
std::optional<PictureSize> jpegSize(Bytes bytes) {
    std::optional<PictureSize> size;
    std::uint32_t scans = 0;
    try {
        for (std::size_t i = 2;;) {
            i = bytes.data.find('\xFF', i);
            if (i == std::string_view::npos) break;
            while (bytes.at(i + 1) == 0xFF) ++i;
            const std::uint32_t marker = bytes.at(i + 1);
            i += 2;
            if (marker == kEndOfPicture) break;
            if (marker == 0 || standsAlone(marker)) continue;
            if (marker == kStartOfScan) ++scans;
            if (isFrameHeader(marker) && !size) size = PictureSize{bytes.big16(i + 5), bytes.big16(i + 3)};
            i += bytes.big16(i);
        }
    } catch (const std::out_of_range&) {
        if (!size) throw;
    }
    if (size) size->scans = std::max<std::uint32_t>(scans, 1);
    return size;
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

void refuseCostly(const PictureSize& size, std::uint32_t mostSide) {
    if (size.width > mostSide || size.height > mostSide) {
        throw std::runtime_error("the picture is too large (" + std::to_string(size.width) + " x " +
                                 std::to_string(size.height) + ", at most " + std::to_string(mostSide) +
                                 " pixels on a side)");
    }
    if (size.scans > kMostScans) {
        throw std::runtime_error("the picture is made of " + std::to_string(size.scans) + " scans, at most " +
                                 std::to_string(kMostScans));
    }
}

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
