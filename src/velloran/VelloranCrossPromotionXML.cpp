#include "velloran/VelloranCrossPromotionXML.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "game_utils/Numbers.h"

namespace {

int numberOf(const pugi::xml_node& element, const char* name) {
    char* end = nullptr;
    const double value = std::strtod(element.attribute(name).value(), &end);
    return std::string_view(end).find_first_not_of(' ') == std::string_view::npos && std::isfinite(value) ? toInt(value)
                                                                                                          : 0;
}

VelloranCrossPromotionNode readSlot(const pugi::xml_node& element) {
    const auto text = [&](const char* name) { return element.attribute(name).value(); };
    return {.id = numberOf(element, "id"),
            .image = text("image"),
            .icon = text("icon"),
            .url = text("url"),
            .game = text("game"),
            .packageName = text("packageName"),
            .appId = numberOf(element, "appId"),
            .urlScheme = text("urlScheme")};
}

}  // namespace

std::optional<VelloranCrossPromotionXML> VelloranCrossPromotionXML::parse(std::string_view text) {
    // The parser skips a document type, so entities declared there are never expanded. As a fragment it keeps stray
    // text, which lets us insist on a single root and nothing beside it.
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment)) return {};
    const pugi::xml_node root = document.first_child();
    if (root.type() != pugi::node_element || root.next_sibling()) return {};

    VelloranCrossPromotionXML feed{numberOf(root, "frequency"), numberOf(root, "start"), numberOf(root, "reset")};
    for (const pugi::xml_node& element : root.children("slot")) feed.slot.push_back(readSlot(element));
    return feed;
}
