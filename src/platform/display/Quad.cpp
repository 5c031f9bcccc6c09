/*
 * Hands the quad's size, colour and corner alphas to the draw list as one rectangle.
 */
#include "platform/display/Quad.h"

#include "platform/display/DrawList.h"

namespace platform {

void Quad::drawContent(DrawList& list, const DrawState& state) const {
    list.addRectangle(state, size_, color, cornerAlphas_);
}

}  // namespace platform
