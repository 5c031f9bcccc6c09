/*
 * Sets a text in lines, each in a container of its own. `updateText` drops the old lines and walks
 * the codes with `advance_x` as its pen; `breakLine` measures the finished line before it opens
 * the next. Centring waits until the end, because it needs the widest line.
 */
#include "interfaces/texts/GameTextArea.h"

#include <algorithm>

#include "game_utils/Numbers.h"
#include "platform/runtime/Log.h"

namespace {

constexpr int kLineGap = 2;
constexpr int kSmallAmpersandWidth = 7;
constexpr platform::Color kOutlineColor = 0x000000;
constexpr platform::Point kOutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

}  // namespace

GameTextArea::GameTextArea(std::string_view text, Type font, int areaWidth, int areaHeight, bool centered, bool outline)
    : BitmapText(font),
      AREA_WIDTH(areaWidth),
      AREA_HEIGHT(areaHeight),
      CENTERED(centered),
      line_height(metrics.height + kLineGap),
      IS_OUTLINE(outline) {
    updateText(text);
}

void GameTextArea::updateText(std::string_view text) {
    images.clear();
    // These are mere pointers to the line children, so they go together with the children.
    containers.clear();
    clearChildren();
    LINES_AMOUNT = 0;
    startLine();

    const std::vector<int> codes = codesOf(text);
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == ' ') {
            advance_x += metrics.spaceWidth();
            const auto rest = std::span(codes).subspan(i + 1);
            // The word after the space is measured ahead. With 60 used of 128, a word of 67 stays
            // and one of 68 moves down. A word is never split, so one wider than the area runs
            // over its edge.
            if (!rest.empty() && advance_x + widthOfFirstWord(rest) >= AREA_WIDTH) breakLine();
        } else if (codes[i] == '~') {
            breakLine();
        } else {
            addCharacter(codes[i]);
        }
    }
    // No break follows the last line, so it is measured here.
    measureLine();

    if (!CENTERED) return;
    for (platform::Container* line : containers) line->x = toInt((WIDTH - line->width()) * 0.5);
}

int GameTextArea::widthOf(int code) const {
    // All fonts but the big one are measured by the small font's table, with a narrower "&".
    if (type == TYPE_BIG) return getCharWidth(code, TYPE_BIG);
    return code == '&' ? kSmallAmpersandWidth : getCharWidth(code, TYPE_SMALL);
}

int GameTextArea::widthOfFirstWord(std::span<const int> codes) const {
    int total = 0;
    for (const int code : codes) {
        if (code == ' ') break;
        total += widthOf(code);
    }
    return total;
}

void GameTextArea::addCharacter(int code) {
    platform::Container& line = *containers.back();
    // The line containers stay at y = 0 and the glyphs carry the height: small lines are 10 apart,
    // so the third is at 20.
    platform::Image* glyph = addGlyph(line, code, advance_x, LINES_AMOUNT * line_height);
    if (!glyph) {
        platform::debugLog("GameText::generateText - Missing char code " + std::to_string(code));
        return;
    }
    if (IS_OUTLINE) {
        addOutline(line, *glyph);
        // The glyph went in before its dark copies, so it is added again to lie on top of them.
        line.addChild(*glyph);
    }
    advance_x += widthOf(code) + metrics.pitch;
}

void GameTextArea::addOutline(platform::Container& line, const platform::Image& glyph) {
    for (const platform::Point offset : kOutlineOffsets) {
        // The copies belong to the line and not to `images`, so `setColor` leaves the outline
        // black.
        auto& copy = line.emplaceChild<platform::Image>(glyph.texture);
        copy.name = "back";
        copy.color = kOutlineColor;
        copy.pivotY = glyph.pivotY;
        copy.setPosition(glyph.x + offset.x, glyph.y + offset.y);
    }
}

void GameTextArea::startLine() {
    advance_x = 0;
    containers.push_back(&emplaceChild<platform::Container>());
}

void GameTextArea::measureLine() {
    const int lineWidth = advance_x - metrics.pitch;
    // The first line replaces the width of the previous text instead of competing with it.
    WIDTH = LINES_AMOUNT == 0 ? lineWidth : std::max(WIDTH, lineWidth);
}

void GameTextArea::breakLine() {
    // Measuring needs the old `advance_x` and the old line count, so it comes before both change.
    measureLine();
    ++LINES_AMOUNT;
    startLine();
}
