/*
 * Builds an ornament from a Kind, which settles its layer, picture and vertical shift: a flag
 * marked at y 100 gets yPos 132.
 */
#include "levels/decorations/StillDecoration.h"

#include "Utils.h"

StillDecoration::StillDecoration(Level& owner, platform::Point marker, const Kind& kind, DecorationMirror axes)
    : Decoration(owner, {marker.x, marker.y + kind.yShift},
                 kind.depth == Depth::kOverhead ? *Utils::topWorld : *Utils::world, kind.picture, kind.variant) {
    if (kind.depth == Depth::kFloor) sprite->name = "bottom";
    mirror(axes);
}
