#pragma once

#include "platform/display/Container.h"

class GameSprite;

/// A frame with the power-up that the hero holds.
class SlotPanel : public platform::Container {
public:
    static constexpr int WIDTH = 28;
    static constexpr int HEIGHT = 28;

    SlotPanel();

    void update();

private:
    GameSprite& item_;
};
