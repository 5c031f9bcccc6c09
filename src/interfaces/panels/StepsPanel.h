#pragma once

#include <string>

#include "interfaces/texts/GameText.h"

/// The badge at the right edge that shows the sum of a world's best step counts.
class StepsPanel : public platform::Container {
public:
    static constexpr int HEIGHT = 16;

    StepsPanel();

    /// The total, or dashes while a level of the world has never been won.
    static std::string totalOf(int world);

    void updateSteps(int world);

    int WIDTH = 0;

private:
    void alignRight();

    GameText stepsText{"???", GameText::TYPE_SMALL_DARK};
};
