#pragma once

#include <memory>

#include "levels/movements/SwipeControl.h"
#include "platform/Signal.h"

class KeypadControl;
class Level;

namespace platform {
struct Touch;
}

/// The level's input: hands every touch that is not on a button to the stick, unless the level blocks input.
class MovementsManager {
public:
    static constexpr int CONTROL_SWIPES = 1;

    explicit MovementsManager(Level& level);
    ~MovementsManager();

    void init();
    void update();
    void clearInput();
    void enableKeypad(bool show);
    void highlightArrowKeys();
    void disableFireButton(bool disabled);

    SwipeControl swipeControl;
    std::unique_ptr<KeypadControl> keypadControl;

private:
    void onClick(const platform::Touch& touch);

    Level& level_;
    platform::Connection touches_;
};
