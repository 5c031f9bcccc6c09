#pragma once

#include <optional>

#include "interfaces/texts/GameTextArea.h"

/// A lesson text that fades in, centred across the screen.
class TutorialTextPanel : public platform::Container {
public:
    TutorialTextPanel(int panelWidth, int panelHeight);

    /// Lessons count from 1. Any lower number leaves the panel blank.
    void setTutorialText(int index);
    void update();

    const int WIDTH;
    const int HEIGHT;

private:
    std::optional<GameTextArea> text_;
    int fadeCounter_ = 0;
};
