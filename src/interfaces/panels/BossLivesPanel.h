#pragma once

#include <array>

#include "platform/display/Container.h"

class GameSprite;

/// A row of pips that fills up to `Utils::BossLives`, empties with it, and hides itself when none is left.
class BossLivesPanel : public platform::Container {
public:
    static constexpr int WIDTH = 49;
    static constexpr int HEIGHT = 16;

    BossLivesPanel();

    /// Starts the filling.
    void init();
    void update();

    std::array<GameSprite*, 5> pips{};

private:
    void setPip(int index, int picture);

    int shown_ = 0;
    int fillCounter_ = 0;
};
