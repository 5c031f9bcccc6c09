#pragma once

#include <string_view>

#include "interfaces/texts/GameText.h"
#include "platform/display/Button.h"

/// A framed button of any size with a centred label.
class BalloonTextButton : public platform::Button {
public:
    /// A side too short for its two corners is lengthened.
    BalloonTextButton(std::string_view label, int buttonWidth, int buttonHeight);

    const int WIDTH;
    const int HEIGHT;

private:
    platform::Texture composeLook(std::string_view framePrefix, std::string_view fill) const;

    GameText buy_text;
};
