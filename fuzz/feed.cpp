#include "Fuzz.h"
#include "platform/display/PictureSize.h"
#include "platform/runtime/Links.h"
#include "velloran/VelloranCrossPromotionXML.h"

// Everything of ours that reads what the web service sends.
void fuzz(std::string_view bytes) {
    platform::readPictureSize(bytes);
    const auto feed = VelloranCrossPromotionXML::parse(bytes);
    if (!feed) return;
    for (const VelloranCrossPromotionNode& slot : feed->slot) platform::isWebAddress(slot.url);
}
