#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "interfaces/texts/BitmapText.h"

/// A text that wraps at spaces and breaks at every "~". `WIDTH` is its widest line, and `HEIGHT` that of one line.
class GameTextArea : public BitmapText {
public:
    /// The height is for the owner's use: the text runs on below it.
    explicit GameTextArea(std::string_view text, Type font = TYPE_BIG, int areaWidth = 128, int areaHeight = 64,
                          bool centered = false, bool outline = false);

    void updateText(std::string_view text);

    const int AREA_WIDTH;
    const int AREA_HEIGHT;
    const bool CENTERED;
    const int line_height;
    int LINES_AMOUNT = 0;                          ///< The number of line breaks.
    std::vector<platform::Container*> containers;  ///< One for each line.

private:
    int widthOf(int code) const;
    int widthOfFirstWord(std::span<const int> codes) const;
    void addCharacter(int code);
    void addOutline(platform::Container& line, const platform::Image& glyph);
    void startLine();
    void measureLine();
    void breakLine();

    const bool IS_OUTLINE;
    int advance_x = 0;
};
