#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

/// Named pictures packed into one bitmap.
class TextureAtlas {
public:
    TextureAtlas() = default;
    /// Throws std::runtime_error naming the file that is missing or broken.
    TextureAtlas(const std::string& imagePath, const std::string& descriptionPath);

    /// Throws std::runtime_error naming the picture when the atlas lacks it.
    const Texture& getTexture(std::string_view name) const;
    /// Null when the atlas lacks the picture.
    const Texture* findTexture(std::string_view name) const;
    /// Every picture whose name begins with the prefix, in byte order of the names. May be empty.
    std::span<const Texture> getTextures(std::string_view prefix) const;
    /// In byte order.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::string path_;
    std::vector<std::string> names_;
    std::vector<Texture> textures_;
};

}  // namespace platform
