#pragma once

#include <vector>

#include "platform/display/Container.h"

class GameSprite;

/// The hero's lives as hearts in two columns, two lives to a heart. A heart blinks before it loses one.
class LivesPanel : public platform::Container {
public:
    LivesPanel();

    void update();

    std::vector<GameSprite*> hearts;

private:
    void setLivesAmount();
    void blink();

    int lives_;
    GameSprite* blinking_ = nullptr;
    int blinkFrames_ = 0;
};
