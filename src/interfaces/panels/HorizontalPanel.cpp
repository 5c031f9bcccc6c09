/*
 * Assembles the band from a stretched white body and two rows of hem tiles, around an origin in
 * its centre, so that scaling the band opens it from the middle.
 */
#include "interfaces/panels/HorizontalPanel.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kOverhang = 8;
constexpr int kHemHeight = 8;
constexpr int kHemTileWidth = 16;

}  // namespace

HorizontalPanel::HorizontalPanel(double bandHeight) : HEIGHT(toInt(bandHeight)) {
    const double bodyWidth = Utils::WIDTH + 2 * kOverhang;
    const double bodyHeight = HEIGHT - 2 * kHemHeight;
    stretchOver(addPiece("whiteQuad"),
                {std::trunc(-bodyWidth / 2), std::trunc(-bodyHeight / 2), bodyWidth, bodyHeight});

    // The division rounds down, and the two extra tiles make up for it at the sides. A width of
    // 160 gives 12 tiles, from -96 to 96.
    const int tiles = Utils::WIDTH / kHemTileWidth + 2;
    for (int i = 0; i < tiles; ++i) {
        for (const int side : {-1, 1}) {
            platform::Image& hem = addPiece("pausePanelPart1");
            hem.setPosition(kHemTileWidth * i - halfOf(kHemTileWidth * tiles), side * halfOf(HEIGHT));
            // The upper hem keeps its direction and the lower one is mirrored, so both reach
            // inward to the body.
            hem.scaleY = -side;
        }
    }
}

platform::Image& HorizontalPanel::addPiece(std::string_view picture) {
    auto& piece = emplaceChild<platform::Image>(hudPicture(picture));
    piece.touchable = false;
    return piece;
}
