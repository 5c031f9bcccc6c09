#pragma once

#include "interfaces/panels/PopUpPanel.h"
#include "platform/display/Image.h"

/// The fetched banner in a frame, as large as the screen allows. A tap on it opens its link; either that or the close
/// button ends the panel. It works in device pixels, and shows nothing when no banner has loaded.
class CrossPromotionPanel final : public PopUpPanel {
public:
    void onTouch(const platform::Touch& touch) override;

private:
    void startOpening() override;
    bool stepOpening() override;
    void lockButtons() override { frameContainer.touchable = false; }

    void buildFrame();
    void fitToScreen();

    platform::Container frameContainer;
    platform::Image bannerImage;
    int counter_ = 0;
};
