#include "interfaces/panels/SoundHudPanel.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"

SoundHudPanel::SoundHudPanel()
    : pauseButton(hudPicture("pauseButton1"), hudPicture("pauseButton2")),
      helpButton(hudPicture("repeatButton1"), hudPicture("repeatButton2")) {
    const int margin = Utils::CornerMargin();
    const double rightEdge = Utils::SCREEN_WIDTH * Utils::GFX_INV_SCALE;  // `Utils::WIDTH` is rounded up.

    pauseButton.name = "pause";
    pauseButton.setPosition(toInt(rightEdge - pauseButton.width() - margin), Utils::TOP_SCREEN_MARGIN);
    addChild(pauseButton);
    helpButton.name = "repeat";
    helpButton.setPosition(margin, Utils::TOP_SCREEN_MARGIN);
    addChild(helpButton);
}
