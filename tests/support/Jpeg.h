#pragma once

#include <cstddef>
#include <string>

/// JPEG pictures written segment by segment, to claim what a test needs.
namespace jpeg {

inline std::string bigEndian16(std::size_t value) {
    return {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

inline std::string segment(unsigned char marker, const std::string& payload) {
    return std::string{'\xFF', static_cast<char>(marker)} + bigEndian16(payload.size() + 2) + payload;
}

/// The start of a grey picture with a frame header of the kind `marker`.
inline std::string headed(unsigned char marker, std::size_t width, std::size_t height) {
    return "\xFF\xD8" +
           segment(marker, "\x08" + bigEndian16(height) + bigEndian16(width) + std::string("\x01\x01\x11\x00", 4));
}

/// A scan of the one colour, with a few bytes of data: a stuffed byte and a restart among them.
inline std::string scan() {
    return segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + std::string("\x12\xFF\x00\xFF\xD3\x34", 6);
}

inline std::string progressive(std::size_t width, std::size_t height, int scans) {
    std::string picture = headed(0xC2, width, height);
    for (int i = 0; i < scans; ++i) picture += scan();
    return picture + "\xFF\xD9";
}

}  // namespace jpeg
