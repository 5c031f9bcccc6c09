#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/runtime/Xml.h"

namespace platform {
namespace {

Texture readFrame(const pugi::xml_node& frame, const std::shared_ptr<Bitmap>& bitmap) {
    const auto number = [&](const char* name) { return static_cast<double>(frame.attribute(name).as_int()); };
    return {bitmap,
            {number("x"), number("y"), number("width"), number("height")},
            {number("offsetX"), number("offsetY")},
            number("fullWidth"),
            number("fullHeight")};
}

bool liesWithin(const Rect& region, const Bitmap& bitmap) {
    return region.x >= 0 && region.y >= 0 && region.right() <= bitmap.width && region.bottom() <= bitmap.height;
}

}  // namespace

TextureAtlas::TextureAtlas(const std::string& imagePath, const std::string& descriptionPath) : path_(descriptionPath) {
    const auto bitmap = std::make_shared<Bitmap>(Bitmap::loadPacked(imagePath));
    const pugi::xml_document description = loadXml(descriptionPath, "atlas");

    std::map<std::string, Texture> frames;
    for (const pugi::xml_node& frame : description.document_element().children("frame")) {
        frames[frame.attribute("name").value()] = readFrame(frame, bitmap);
    }
    for (auto& [name, texture] : frames) {
        if (!liesWithin(texture.region, *bitmap)) {
            throw std::runtime_error(
                std::string(path_).append(": \"").append(name).append("\" lies outside ").append(imagePath));
        }
        names_.push_back(name);
        textures_.push_back(std::move(texture));
    }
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
    const auto found = std::lower_bound(names_.begin(), names_.end(), name);
    return found != names_.end() && *found == name ? &textures_[found - names_.begin()] : nullptr;
}

std::span<const Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    const auto first = std::lower_bound(names_.begin(), names_.end(), prefix);
    const auto last =
        std::find_if(first, names_.end(), [&](const std::string& name) { return !name.starts_with(prefix); });
    return std::span(textures_).subspan(first - names_.begin(), last - first);
}

}  // namespace platform
