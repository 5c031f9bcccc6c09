#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One promoted game.
struct VelloranCrossPromotionNode {
    int id = 0;
    std::string image;  ///< The address of its banner.
    std::string icon;
    std::string url;  ///< What a tap on the banner opens.
    std::string game;
    std::string packageName;
    int appId = 0;
    std::string urlScheme;
};

/// The feed of the maker's other games. It comes from outside: nothing in it is trusted.
struct VelloranCrossPromotionXML {
    /// Nothing for a text that is not one whole XML document.
    static std::optional<VelloranCrossPromotionXML> parse(std::string_view text);

    int frequencyCrossPromotion = 0;  ///< 0 or less never shows the banner.
    int startCrossPromotion = 0;      ///< The banner waits until the game has been started more often than this.
    int resetCrossPromotion = 0;
    std::vector<VelloranCrossPromotionNode> slot;
};
