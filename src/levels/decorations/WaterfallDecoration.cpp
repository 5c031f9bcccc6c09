/*
 * Stacks water pieces in a container that is shown every other frame, while the foam stays visible
 * as the ornament's own sprite. Both are placed from the same position, the foot of the column.
 */
#include "levels/decorations/WaterfallDecoration.h"

#include <algorithm>

#include "Utils.h"
#include "levels/cameras/ScreenCamera.h"
#include "sprites/RecipeSprite.h"

namespace {
constexpr double kPieceHeight = Utils::TILE_HEIGHT;
constexpr platform::Point kFoamOffset{-2, 16};
}  // namespace

WaterfallDecoration::WaterfallDecoration(Level& owner, platform::Point top, double height)
    : Decoration(owner, top, *Utils::world, SpriteKind::WaterfallFoamDecorationSprite) {
    HEIGHT = height;
    Utils::world->addChild(container);
    const int pieces = piecesFor(height);
    for (int i = 0; i < pieces; ++i) {
        const SpriteKind picture =
            i == pieces - 1 ? SpriteKind::WaterfallStartDecorationSprite : SpriteKind::WaterfallBodyDecorationSprite;
        // Piece 0 sits at the container's origin and each further one a tile higher, so the last,
        // at the top, gets the start picture.
        container.adoptChild(makeSprite(picture)).y = -kPieceHeight * i;
    }
    // With three pieces, yPos moves two tiles below the marker.
    yPos += (pieces - 1) * kPieceHeight;  // The column sorts by its lowest piece.
}

int WaterfallDecoration::piecesFor(double height) {
    return std::max(0, toInt(height / kPieceHeight));
}

void WaterfallDecoration::update() {
    container.visible = !container.visible;
}

void WaterfallDecoration::updateScreenPosition(const ScreenCamera& camera) {
    camera.place(*sprite, xPos + kFoamOffset.x, yPos + kFoamOffset.y);
    camera.place(container, xPos, yPos);
}
