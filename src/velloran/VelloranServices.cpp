/*
 * Picks one promoted game per start and fetches its banner in two chained requests: Init asks for
 * the feed, and its answer leads to LoadCrossPromotion, which asks for the picture. The position
 * in the rotation lives in the saved game variables, so it carries over between starts.
 */
#include "velloran/VelloranServices.h"

#include "Utils.h"
#include "game_utils/SaveManager.h"
#include "game_utils/TimeSpan.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr const char* kFeedPath = "/services/tumblewick/crosspromotion/xml/index.xml?";
constexpr std::size_t kMaxFeedBytes = std::size_t{256} << 10;
constexpr std::string_view kSkippedPackage = "com.velloran.Harrowdale2";

/// Ends in a random number, so that no cache answers in the service's place.
std::string feedAddress(std::string base) {
    if (base.ends_with('/')) base.pop_back();
    // The product can exceed 32 bits, so it goes through 64 bits first and then wraps, perhaps
    // below zero: a draw of 0.5 gives 50000000000 and ends as -1539607552.
    const auto number = static_cast<std::int32_t>(static_cast<std::int64_t>(platform::chance() * 100000000000));
    return base + kFeedPath + std::to_string(number);
}

}  // namespace

VelloranServices& VelloranServices::getInstance() {
    static VelloranServices instance;
    return instance;
}

void VelloranServices::Init() {
    *this = {};
    DO_NOT_INCREASE_SLOT = Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS) == 0;
    const std::string& base = Utils::runtime->options.serviceUrl;
    if (base.empty()) return;
    Utils::runtime->http.get(feedAddress(base), kMaxFeedBytes, [this](const std::optional<std::string>& text) {
        if (text) crossPromotionXML = VelloranCrossPromotionXML::parse(*text);
        if (crossPromotionXML && !crossPromotionXML->slot.empty()) LoadCrossPromotion(crossPromotionXML->slot);
    });
}

void VelloranServices::LoadCrossPromotion(const std::vector<VelloranCrossPromotionNode>& slots) {
    int& index = Utils::Variable(GameSlot::VARIABLE_CROSS_PROMOTION_SLOT);
    // The index may equal the size after the last slot was shown, or exceed it when the feed has
    // shrunk. With three slots, showing slot 2 stores 3, and the next start wraps to 0.
    if (index >= std::ssize(slots)) index = 0;
    if (TimeSpan::fromDates(Utils::Slot.gameDate1, Utils::runtime->clock.now()).totalHours() >= 1) {
        index = 0;
        SaveManager::SaveDate1();
    }
    if (slots[index].packageName == kSkippedPackage && ++index == std::ssize(slots)) {
        // The rotation passes over that game even when it is the last: this start shows nothing, the next the first.
        index = 0;
        SaveManager::SaveGameVariables();
        return;
    }

    const VelloranCrossPromotionNode& chosen = slots[index];
    linkString = chosen.url;
    if (!DO_NOT_INCREASE_SLOT) {
        ++index;
        SaveManager::SaveGameVariables();
    }
    // Tested after the index has moved on, so a slot with a bad link loses its turn but does not
    // hold up the rotation.
    if (!platform::isWebAddress(linkString)) return;  // A banner that could lead nowhere is not worth showing.
    Utils::runtime->http.getPicture(chosen.image, [this](std::optional<platform::Bitmap> picture) {
        IMAGE_LOADED = picture.has_value();
        if (picture) bannerImage = platform::Texture::of(std::move(*picture));
    });
}
