#include "Fuzz.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Links.h"
#include "velloran/VelloranCrossPromotionXML.h"

// Everything of ours that reads what the web service sends: the feed, and the banner's bytes up to the decoded picture.
void fuzz(std::string_view bytes) {
    platform::decodeIfModest(std::string(bytes));
    const auto feed = VelloranCrossPromotionXML::parse(bytes);
    if (!feed) return;
    for (const VelloranCrossPromotionNode& slot : feed->slot) platform::isWebAddress(slot.url);
}
