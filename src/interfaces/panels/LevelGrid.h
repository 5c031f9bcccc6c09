#pragma once

#include <array>
#include <functional>

#include "game_utils/GameSlot.h"
#include "platform/display/Button.h"

/// The world selector's twenty level buttons. The grid waits below the screen, and rises when a world is opened.
class LevelGrid : public platform::Container {
public:
    /// `onPress` is given the level's number.
    explicit LevelGrid(const std::function<void(int)>& onPress);

    /// The top of a row of buttons, from 0, while the grid is open.
    static double rowY(int row);

    /// Enables the world's unlocked levels, and makes ready to rise.
    void open(int world);
    void close();
    /// One frame of the opening.
    void rise();
    void skipRise();

    std::array<platform::Button, GameSlot::LEVELS_PER_WORLD> levelButtons;

private:
    double buttons_tick = 0;
};
