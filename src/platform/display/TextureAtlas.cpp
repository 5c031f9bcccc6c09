/*
 * Reads an atlas's XML description into pictures that share one bitmap, and finds them by name.
 * The constructor gathers the frames in a map, which sorts them, and unpacks it into two parallel
 * vectors. The lookups search the sorted names and use the position found as the index into the
 * pictures, so both vectors must keep the same order and length.
 */
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <stdexcept>

#include "platform/runtime/Xml.h"

namespace platform {
namespace {

/// Every number of a frame, whole and within the picture: the layout code adds and scales them without further checks.
Texture readFrame(const pugi::xml_node& frame, const std::shared_ptr<Bitmap>& bitmap, const std::string& where) {
    const auto fail = [&](const std::string& why) { throw std::runtime_error(where + why); };
    // Both ends of the range are allowed. `fail` throws, so nothing after a call to it runs.
    const auto number = [&](const char* name, int least, int most) {
        const char* text = frame.attribute(name).as_string(nullptr);
        if (!text) fail(std::string("has no ") + name);
        int value = 0;
        const char* end = text + std::strlen(text);
        // The parse must also stop at the very end of the text: "12px" is refused, as is a number
        // too large for an int.
        if (const auto [stop, error] = std::from_chars(text, end, value); error != std::errc{} || stop != end) {
            fail(std::string(name) + " is not a whole number: \"" + text + "\"");
        }
        if (value < least || value > most) {
            fail(std::string(name) + " is " + text + ", outside " + std::to_string(least) + " to " +
                 std::to_string(most));
        }
        return value;
    };
    const int x = number("x", 0, bitmap->width - 1);
    const int y = number("y", 0, bitmap->height - 1);
    // Each range rests on numbers already checked, so the order matters: in a bitmap 100 wide, an
    // x of 90 leaves widths from 1 to 10.
    const int width = number("width", 1, bitmap->width - x);
    const int height = number("height", 1, bitmap->height - y);
    const int fullWidth = number("fullWidth", width, Bitmap::kMostPackedSide);
    const int fullHeight = number("fullHeight", height, Bitmap::kMostPackedSide);
    // Keeps the stored part inside the full picture: 10 stored pixels of a full 16 allow offsets
    // from 0 to 6.
    const int offsetX = number("offsetX", 0, fullWidth - width);
    const int offsetY = number("offsetY", 0, fullHeight - height);
    const auto real = [](int value) { return static_cast<double>(value); };
    return {bitmap,
            {real(x), real(y), real(width), real(height)},
            {real(offsetX), real(offsetY)},
            real(fullWidth),
            real(fullHeight)};
}

}  // namespace

TextureAtlas::TextureAtlas(const std::string& imagePath, const std::string& descriptionPath) : path_(descriptionPath) {
    const auto bitmap = std::make_shared<Bitmap>(Bitmap::loadPacked(imagePath));
    const pugi::xml_document description = loadXml(descriptionPath, "atlas");

    std::map<std::string, Texture> frames;
    for (const pugi::xml_node& frame : description.document_element().children("frame")) {
        const std::string name = frame.attribute("name").value();
        // Where a name comes twice, the later frame replaces the earlier one.
        frames[name] = readFrame(
            frame, bitmap,
            std::string(path_).append(": frame \"").append(name).append("\" of ").append(imagePath).append(": "));
    }
    // The map hands out its names in byte order, which the binary searches below rely on.
    for (auto& [name, texture] : frames) {
        names_.push_back(name);
        textures_.push_back(std::move(texture));
    }
    // The bitmap's solid spot is the middle of this picture: a region at x 10 with width 4 gives
    // 12. The textures see the bitmap as const, but they share the one written here.
    if (const Texture* solid = findTexture("solid")) {
        bitmap->solidX = static_cast<int>(solid->region.x + solid->region.width / 2);
        bitmap->solidY = static_cast<int>(solid->region.y + solid->region.height / 2);
    }
}

const Texture& TextureAtlas::getTexture(std::string_view name) const {
    if (const Texture* texture = findTexture(name)) return *texture;
    throw std::runtime_error(path_ + ": no picture named \"" + std::string(name) + "\"");
}

const Texture* TextureAtlas::findTexture(std::string_view name) const {
    // This finds the first name not less than the one sought, which may be a different name, hence
    // the comparison.
    const auto found = std::lower_bound(names_.begin(), names_.end(), name);
    return found != names_.end() && *found == name ? &textures_[found - names_.begin()] : nullptr;
}

std::span<const Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    // Sorted names with the same prefix lie side by side: among "aa", "ab1", "ab2" and "b", the
    // prefix "ab" gives the two pictures from index 1.
    const auto first = std::lower_bound(names_.begin(), names_.end(), prefix);
    const auto last =
        std::find_if(first, names_.end(), [&](const std::string& name) { return !name.starts_with(prefix); });
    return std::span(textures_).subspan(first - names_.begin(), last - first);
}

}  // namespace platform
