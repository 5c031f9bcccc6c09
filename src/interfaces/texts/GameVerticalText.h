#pragma once

#include <string_view>

#include "interfaces/texts/BitmapText.h"

/// A text that runs downward from the origin, each glyph centred on x = 0. `WIDTH` stays 0.
class GameVerticalText : public BitmapText {
public:
    explicit GameVerticalText(std::string_view text, Type font = TYPE_BIG);

    void updateText(std::string_view text);
};
