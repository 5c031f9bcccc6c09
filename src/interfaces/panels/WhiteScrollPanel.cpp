#include "interfaces/panels/WhiteScrollPanel.h"

namespace {

constexpr int kPatternWidth = 16;
constexpr int kFramesPerPixel = 3;

}  // namespace

WhiteScrollPanel::WhiteScrollPanel() : tiles_("background_panel_1") {
    addChild(tiles_);
}

void WhiteScrollPanel::update() {
    frames_ = (frames_ + 1) % (kPatternWidth * kFramesPerPixel);
    const int pixels = frames_ / kFramesPerPixel;  // The cloth moves in whole pixels.
    tiles_.x = -pixels;
}
