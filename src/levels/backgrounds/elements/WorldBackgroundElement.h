#pragma once

#include "levels/backgrounds/elements/BackgroundElement.h"
#include "levels/cameras/ScreenCamera.h"

/// A backdrop picture that stands among the blocks and characters, sorted by its top edge. Their layer does not follow
/// the camera, so it has to.
class WorldBackgroundElement : public BackgroundElement {
public:
    using BackgroundElement::BackgroundElement;

    void updateScreenPosition(const ScreenCamera& camera) override { camera.place(image, xPos, yPos); }
};
