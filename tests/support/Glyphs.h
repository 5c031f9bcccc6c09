/*
 * Checks what a text shows by collecting the atlas regions of its images depth first and comparing
 * them with those of a freshly built text.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "interfaces/texts/GameText.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

/// Which glyphs a text shows, told by where they lie in the atlas.
inline std::vector<platform::Rect> glyphsOf(platform::DisplayObject& object) {
    if (const auto* image = dynamic_cast<platform::Image*>(&object)) return {image->texture.region};
    std::vector<platform::Rect> glyphs;
    // Anything that is neither an image nor a container throws std::bad_cast here.
    for (platform::DisplayObject* child : dynamic_cast<platform::Container&>(object).children()) {
        std::ranges::copy(glyphsOf(*child), std::back_inserter(glyphs));
    }
    return glyphs;
}

inline bool reads(GameText& text, std::string_view expected) {
    GameText model{expected, text.type};
    return glyphsOf(text) == glyphsOf(model);
}
