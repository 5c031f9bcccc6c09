#pragma once

#include <string_view>

#include "interfaces/texts/GameVerticalText.h"

/// A strip of cloth that hangs from the origin, with big letters down its middle.
class MessageTextPanel : public platform::Container {
public:
    MessageTextPanel();

    /// Without `changeSize` the cloth keeps its length, and the text is centred on it.
    void updateText(std::string_view text, bool changeSize = true, bool shake = false);
    /// Once a frame, for the shake.
    void updateShake();

    platform::Color getColor() const { return color_; }
    void setColor(platform::Color color);

private:
    void stackPieces();

    platform::Image top_;
    platform::Image middle_;
    platform::Image bottom_;
    GameVerticalText text_{""};
    platform::Color color_ = platform::kWhite;
    int restY_ = 0;
    bool shaking_ = false;
    int shakeCounter_ = 0;
};
