/*
 * Builds the frame around the banner anew for an opening, then scales the panel to the screen. The
 * order matters: the texture gives the banner its size, the frame is measured from the banner, and
 * the fitting needs both. The close button and a tap on the banner both end in `popOut`.
 */
#include "interfaces/panels/CrossPromotionPanel.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "interfaces/buttons/PictureButton.h"
#include "platform/runtime/Runtime.h"
#include "velloran/VelloranServices.h"

namespace {

constexpr int kOpeningFrames = 20;
// In the banner's own pixels.
constexpr double kBorder = 8;
constexpr double kPiece = 10;
constexpr double kScreenMargin = 24;

}  // namespace

void CrossPromotionPanel::startOpening() {
    counter_ = 0;
    Utils::rootMovie->addChild(*this);
    const VelloranServices& services = VelloranServices::getInstance();
    // Without a banner the panel is on the stage but gets no content here, and `stepOpening`
    // counts its frames all the same.
    if (!services.IMAGE_LOADED) return;
    bannerImage.texture = services.bannerImage;
    buildFrame();
    fitToScreen();
}

bool CrossPromotionPanel::stepOpening() {
    return ++counter_ == kOpeningFrames;
}

void CrossPromotionPanel::buildFrame() {
    addChild(frameContainer);
    // The frame container outlives an opening, so pieces from an earlier one have to go before new
    // ones are added.
    frameContainer.clearChildren();
    frameContainer.addChild(bannerImage);
    bannerImage.setPosition(kBorder, kBorder);

    // The near side of the right and bottom pieces. A banner 100 wide makes a frame of 116, so the
    // right pieces start at 106. They overlap the banner by 2 pixels, since a piece is 10 thick
    // and the border only 8.
    const double right = bannerImage.width() + 2 * kBorder - kPiece;
    const double bottom = bannerImage.height() + 2 * kBorder - kPiece;
    // Clockwise from the top left. The top and right edges meet under the close button, without a corner.
    const platform::Rect pieces[] = {
        {0, 0, kPiece, kPiece},
        {kPiece, 0, right, kPiece},
        {right, 0, kPiece, bottom},
        {right, bottom, kPiece, kPiece},
        {kPiece, bottom, right - kPiece, kPiece},
        {0, bottom, kPiece, kPiece},
        {0, kPiece, kPiece, bottom - kPiece},
    };
    // The pictures are numbered from 1 to 7 in the order of `pieces`, so reordering the table
    // would swap them.
    int number = 0;
    for (const platform::Rect& place : pieces) {
        auto& piece = frameContainer.emplaceChild<platform::Image>(
            hudPicture("cross_promotion_side_" + std::to_string(++number)));
        piece.touchable = false;
        stretchOver(piece, place);
    }

    auto& close = frameContainer.emplaceChild<PictureButton>("hud_close_button_", "closeButton", [this] {
        SoundSystem::PlaySound("select");
        popOut();
    });
    // The button's centre ends up a tenth of its size to the left of and below the middle of the
    // corner.
    close.setPosition(right + kPiece / 2 - 0.6 * close.width(), kPiece / 2 - 0.4 * close.height());
}

void CrossPromotionPanel::fitToScreen() {
    // The tighter direction decides. On a screen 600 wide, a banner of 252 with its margins takes
    // 300, which allows a scale of 2 unless the height allows less.
    const double scale = std::min(Utils::SCREEN_WIDTH / (bannerImage.width() + 2 * kScreenMargin),
                                  Utils::SCREEN_HEIGHT / (bannerImage.height() + 2 * kScreenMargin));
    setScale(scale);
    // Positions inside the panel are scaled too, so the screen's size is divided by the scale
    // first.
    frameContainer.setPosition(toInt((Utils::SCREEN_WIDTH / scale - 0.97 * frameContainer.width()) / 2),
                               toInt((Utils::SCREEN_HEIGHT / scale - frameContainer.height()) / 2));
}

void CrossPromotionPanel::onTouch(const platform::Touch& touch) {
    // Only a lifted finger on the banner itself counts, and only while the buttons are unlocked.
    if (touch.target != &bannerImage || !touch.hasLifted() || !frameContainer.touchable) return;
    SoundSystem::PlaySound("select");
    Utils::runtime->openLink(VelloranServices::getInstance().linkString);
    popOut();
}
