#pragma once

#include <string_view>

#include "interfaces/texts/BitmapText.h"

/// How a kind of dialog sets and types its text. Lengths are logical pixels.
struct DialogStyle {
    static constexpr int margin_x = 8;  ///< From the edge of the box to the text.
    static constexpr int margin_y = 6;
    static constexpr int spacing = 6;  ///< After a word.
    static constexpr int button_spacing = 16;
    static constexpr int char_spacing = 1;
    static constexpr int line_height = 12;
    static constexpr int font_height = 9;  ///< Of a paragraph's last line.
    static constexpr int button_height = 27;
    static constexpr int font_pivot_y = 8;
    static constexpr int MIN_WIDTH = 16;
    static constexpr int MAX_LINES = 4;

    std::string_view glyphPrefix = "dialogChar_";
    BitmapText::Type widths = BitmapText::TYPE_SMALL;
    int MAX_WIDTH = 160;
    int framesPerGlyph = 2;
};
