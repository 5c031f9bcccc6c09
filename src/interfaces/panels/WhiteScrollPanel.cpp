#include "interfaces/panels/WhiteScrollPanel.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kTileSize = 64;
constexpr int kPatternWidth = 16;
constexpr int kFramesPerPixel = 3;

}  // namespace

WhiteScrollPanel::WhiteScrollPanel() {
    const platform::Texture& tile = hudPicture("background_panel_1");
    const int columns = Utils::WIDTH / kTileSize + 2;  // One more than covers the screen, for the drift.
    const int rows = Utils::HEIGHT / kTileSize + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            tiles_.emplaceChild<platform::Image>(tile).setPosition(column * kTileSize, row * kTileSize);
        }
    }
    addChild(tiles_);
}

void WhiteScrollPanel::update() {
    frames_ = (frames_ + 1) % (kPatternWidth * kFramesPerPixel);
    tiles_.x = -(frames_ / kFramesPerPixel);
}
