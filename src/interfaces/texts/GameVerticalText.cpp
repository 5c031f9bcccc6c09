/*
 * Stacks glyphs downward with a fixed step, whatever their pictures' heights. Two big letters move
 * the pen to 28, and taking off the pitch of -1 gives a `HEIGHT` of 29.
 */
#include "interfaces/texts/GameVerticalText.h"

#include "game_utils/Numbers.h"

namespace {

constexpr int kGlyphHeight = 15;

}  // namespace

GameVerticalText::GameVerticalText(std::string_view text, Type font) : BitmapText(font) {
    updateText(text);
}

void GameVerticalText::updateText(std::string_view text) {
    images.clear();
    int pen = 0;
    for (const int code : codesOf(text)) {
        if (code == ' ') {
            pen += metrics.spaceWidth();
        } else if (platform::Image* glyph = addGlyph(*this, code, 0, pen)) {
            // Half the table width centres the glyph on the column.
            glyph->pivotX = halfOf(getCharWidth(code, type));
            pen += kGlyphHeight + metrics.pitch;
        }
    }
    HEIGHT = pen - metrics.pitch;
}
