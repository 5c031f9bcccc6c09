/*
 * Builds the display layers of a level and publishes them through `Utils`, then clears those
 * pointers on destruction. Sorting reads the world layer's visible children into `frontToBack_`,
 * orders that list and writes it back into the same slots, so hidden children keep their places.
 */
#include "levels/LevelLayers.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "Utils.h"

namespace {

constexpr std::array kLayersBackToFront{&Utils::backgroundWorld, &Utils::backWorld, &Utils::darkWorld,
                                        &Utils::world,           &Utils::topWorld,  &Utils::foregroundWorld};

enum Group { kTop, kOrdinary, kBottom };

Group groupOf(std::string_view name) {
    if (name == "top") return kTop;
    return name == "bottom" ? kBottom : kOrdinary;
}

}  // namespace

LevelLayers::LevelLayers() {
    gameMovie_.setScale(Utils::GFX_SCALE);
    Utils::rootMovie->addChild(gameMovie_);
    Utils::gameMovie = &gameMovie_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        gameMovie_.addChild(layers_[i]);
        *kLayersBackToFront[i] = &layers_[i];
    }
}

LevelLayers::~LevelLayers() {
    for (platform::Container** layer : kLayersBackToFront) *layer = nullptr;
    Utils::gameMovie = nullptr;
}

void LevelLayers::sortWorldDisplayObjects() {
    const std::span<platform::DisplayObject*> children = Utils::world->children();
    frontToBack_.clear();
    frontToBack_.reserve(children.size());
    for (std::size_t i = children.size(); i-- > 0;) {
        platform::DisplayObject& picture = *children[i];
        if (!picture.visible) continue;
        const Group group = groupOf(picture.name);
        const auto place = static_cast<int>(frontToBack_.size());
        const double y = std::isnan(picture.y) ? 0 : picture.y;  // Not-a-number has no place in any order.
        // The smallest depth is in front, so `-y` brings y 200 before y 100; for bottom pictures
        // the sign is turned and 100 comes before 200.
        frontToBack_.push_back({&picture, y, group, group == kBottom ? y : -y, place});
    }

    const auto byDepth = [](const Entry& entry) { return std::tie(entry.group, entry.depth); };
    if (!std::ranges::is_sorted(frontToBack_, {}, byDepth)) std::ranges::sort(frontToBack_, {}, byDepth);

    // Namesakes keep their order, or they would flicker.
    const auto byName = [](const Entry& entry) { return std::tie(entry.picture->name, entry.previousPlace); };
    // The sort by depth is not stable, so neighbours of equal y are put in order by name and, for
    // namesakes, by former place.
    for (auto run = frontToBack_.begin(); run != frontToBack_.end();) {
        const auto end =
            std::find_if(run, frontToBack_.end(), [y = run->y](const Entry& entry) { return entry.y != y; });
        std::ranges::sort(run, end, {}, byName);
        run = end;
    }

    // The slots run from back to front, so the list is emptied from its end. Children A (y 30), a
    // hidden H and B (y 10) become B, H, A.
    for (platform::DisplayObject*& child : children) {
        if (!child->visible) continue;
        child = frontToBack_.back().picture;
        frontToBack_.pop_back();
    }
}
