#pragma once

#include "levels/backgrounds/Background.h"

/// The backdrop of every level. Its glow is white, and is put out as soon as the level runs.
class TestBackground : public Background {
public:
    explicit TestBackground(Level& owner) : Background(owner) { fireQuad.color = platform::kWhite; }

    void update() override {
        Background::update();
        fireQuad.visible = false;
    }
};
