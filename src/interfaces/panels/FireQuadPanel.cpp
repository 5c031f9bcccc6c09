/*
 * Builds one or two screen-wide quads, each a third of the screen high, that fade from half
 * opacity.
 */
#include "interfaces/panels/FireQuadPanel.h"

#include "Utils.h"
#include "platform/display/Quad.h"

namespace {

constexpr double kHeightShare = 0.33;
constexpr double kEdgeAlpha = 0.5;

}  // namespace

FireQuadPanel::FireQuadPanel(platform::Color color, bool both_sides) {
    const auto addGlow = [&]() -> platform::Quad& {
        auto& glow = emplaceChild<platform::Quad>(Utils::WIDTH + 1, toInt(Utils::HEIGHT * kHeightShare), color);
        glow.fadeDownward(kEdgeAlpha);
        return glow;
    };
    addGlow();
    if (!both_sides) return;
    platform::Quad& rising = addGlow();
    rising.y = Utils::HEIGHT;
    // The flip about its top edge makes the quad reach up from the bottom of the screen, strongest
    // there.
    rising.scaleY = -1;
}
