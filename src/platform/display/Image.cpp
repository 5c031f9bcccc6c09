/*
 * Draws an image by passing its texture and colour to the draw list.
 */
#include "platform/display/Image.h"

#include "platform/display/DrawList.h"

namespace platform {

void Image::drawContent(DrawList& list, const DrawState& state) const {
    list.addPicture(state, texture, color);
}

}  // namespace platform
