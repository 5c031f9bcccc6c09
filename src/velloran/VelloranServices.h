#pragma once

#include <optional>
#include <string>

#include "platform/display/Texture.h"
#include "velloran/VelloranCrossPromotionXML.h"

/// The client of the maker's web service. At start-up it fetches the feed, and then the banner whose turn it is.
/// Whatever goes wrong only means that there is no banner.
class VelloranServices {
public:
    static VelloranServices& getInstance();

    /// Forgets an earlier run and sends the request. Call it before this start has been counted.
    void Init();
    bool IsCrossPromotionAvailable() const { return crossPromotionXML.has_value(); }

    std::optional<VelloranCrossPromotionXML> crossPromotionXML;
    bool IMAGE_LOADED = false;
    platform::Texture bannerImage;
    std::string linkString;

private:
    void LoadCrossPromotion(const std::vector<VelloranCrossPromotionNode>& slots);

    bool DO_NOT_INCREASE_SLOT = false;  ///< The very first start does not move the rotation on.
};
