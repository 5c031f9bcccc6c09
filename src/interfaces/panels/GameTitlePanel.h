#pragma once

#include <array>

#include "platform/display/Container.h"

/// The game's name, with a twinkling star at either end.
class GameTitlePanel : public platform::Container {
public:
    GameTitlePanel();

    void update();
    void speedUp();

    /// The left and the right star, in their small and in their big look.
    std::array<platform::Container, 2> starLooks;

private:
    int speed;  ///< Frames to a phase.
    int counter = 0;
    int phase = 0;
};
