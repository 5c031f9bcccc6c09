/*
 * Checks the game's bitmap fonts from the bytes of a string to the pixels on the screen. Text is
 * decoded from UTF-8, each character is given a glyph and a width, and the text classes set the
 * glyphs out in a line, a wrapped area or a column. Most expectations are exact pixel numbers that
 * rest on one width table, so a changed glyph width shows up in several tests. The texture atlas
 * has to be initialised before a glyph is looked up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game_utils/Numbers.h"
#include "interfaces/HudPictures.h"
#include "interfaces/texts/GameText.h"
#include "interfaces/texts/GameTextArea.h"
#include "interfaces/texts/GameVerticalText.h"
#include "interfaces/texts/Utf8.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace {

class BitmapFonts : public testing::Test {
protected:
    BitmapFonts() { TextureManager::Init(); }
};

// Children are counted with the icons, which come before the glyphs. A child that is not an image
// makes the cast throw.
const platform::Image& glyphOf(const platform::Container& text, int index) {
    return dynamic_cast<const platform::Image&>(text.getChildAt(index));
}

// Compares places in the atlas, so it tells which picture is shown without reading pixels.
bool shows(const platform::Image& image, std::string_view picture) {
    return image.texture.region == hudPicture(picture).region;
}

TEST(Utf8, DecodesCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("a£€🍒"), U"a£€🍒");
    // A broken byte is replaced by itself and decoding goes on with the next one: the z after a
    // lone continuation byte or a lone lead byte survives, and a character cut off after two bytes
    // gives two replacements.
    EXPECT_EQ(decodeUtf8("\x80z"), U"\uFFFDz");
    EXPECT_EQ(decodeUtf8("\xC3z"), U"\uFFFDz");
    EXPECT_EQ(decodeUtf8("z\xE2\x82"), U"z\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xC0\xA0"), U"\uFFFD\uFFFD") << "an overlong space is no space";
}

TEST_F(BitmapFonts, LinesMeasureByTheWidthTable) {
    const struct {
        std::string_view text;
        GameText::Type font;
        int width;
    } cases[] = {
        {"abc", GameText::TYPE_SMALL, 23},   {"abc", GameText::TYPE_SMALL_DARK, 29},
        {"ABC", GameText::TYPE_BIG, 36},     {"abc", GameText::TYPE_BIG, 36},
        {"123", GameText::TYPE_NUMBERS, 44}, {"a ", GameText::TYPE_SMALL, 12},
        {"L", GameText::TYPE_SMALL, 6},      {"l", GameText::TYPE_SMALL_DARK, 9},
        {"£1", GameText::TYPE_BIG, 20},      {"aéb", GameText::TYPE_SMALL, 15},
        {"", GameText::TYPE_BIG, 1},         {"", GameText::TYPE_SMALL_DARK, -1},
    };
    for (const auto& [text, font, width] : cases) EXPECT_EQ(GameText(text, font).WIDTH, width) << text << font;
    // The last flag makes the same dark text 2 pixels narrower, 27 against 29.
    EXPECT_EQ(GameText("abc", GameText::TYPE_SMALL_DARK, {}, false, true).WIDTH, 27);
}

TEST_F(BitmapFonts, SmallFontsKeepOnlyTheCapitalIAndDigitsFallBackOnNine) {
    const GameText word("HI", GameText::TYPE_SMALL);
    EXPECT_TRUE(shows(glyphOf(word, 0), "dialogChar_104"));
    EXPECT_TRUE(shows(glyphOf(word, 1), "dialogChar_73"));

    const GameText number("8x", GameText::TYPE_NUMBERS);
    EXPECT_TRUE(shows(glyphOf(number, 0), "hud_digits_i"));
    EXPECT_TRUE(shows(glyphOf(number, 1), "hud_digits_l"));
}

TEST_F(BitmapFonts, EveryGlyphIsDrawnToFitItsRoom) {
    const struct {
        std::string_view prefix;
        GameText::Type font;
        int top;
        // The pixels by which a picture is wider than its entry in the width table. The three
        // small fonts are all measured as TYPE_SMALL, so this is where their outlines show.
        int rim;
    } fonts[] = {{"titleFont_", GameText::TYPE_BIG, 10, 0},
                 {"dialogChar_", GameText::TYPE_SMALL, 8, 0},
                 {"dark_dialogChar_", GameText::TYPE_SMALL, 8, 2},
                 {"whiteSmallFontChar_", GameText::TYPE_SMALL, 8, 1}};
    for (const auto& [prefix, font, top, rim] : fonts) {
        for (const char character : std::string_view("abcdefghijklmnopqrstuvwxyzI0123456789!?,.:'-")) {
            const int code = GameText::getCharCode(character, font);
            const platform::Texture* glyph = GameText::findGlyph(prefix, code);
            ASSERT_NE(glyph, nullptr) << prefix << character;
            EXPECT_EQ(glyph->width, GameText::getCharWidth(code, font) + rim) << prefix << character;
            EXPECT_GE(glyph->offset.y, top) << prefix << character;
        }
        EXPECT_EQ(GameText::findGlyph(prefix, 'I')->offset.y, top) << prefix;
    }
}

TEST_F(BitmapFonts, ANewTextKeepsItsIconsAndWaveButNotItsTint) {
    // With an icon at each end, children 0 and 1 are the icons and the glyphs start at 2. The tint
    // reaches the glyphs but leaves the icon white.
    GameText text("a", GameText::TYPE_SMALL, "slot_panel", true);
    text.setColor(0xFF0000);
    text.updateWave();
    EXPECT_EQ(glyphOf(text, 2).color, 0xFF0000U);
    EXPECT_EQ(text.coinIcon->color, platform::kWhite);

    text.updateText("a b");
    text.updateWave();
    // Two icons and two glyphs: the space moves the b along but gets no child.
    ASSERT_EQ(text.numChildren(), 4);
    EXPECT_EQ(glyphOf(text, 2).x, 12);
    EXPECT_EQ(glyphOf(text, 2).color, platform::kWhite);
    // updateWave has run once on each side of updateText, and the phase of 0.6 counts both runs.
    // The 1 is for the second glyph.
    EXPECT_DOUBLE_EQ(glyphOf(text, 3).y, std::sin(0.6 + 1) * 1.25);
    // The text starts at 12, after the icon, and "a b" is 8 + 5 + 8 - 1 = 20 wide, so it ends at
    // 32.
    EXPECT_EQ(text.coinEndIcon->x, 32 + 10);
    EXPECT_EQ(text.WIDTH, 32 + 28);

    EXPECT_EQ(GameText("a", GameText::TYPE_SMALL, {}, true).WIDTH, 7) << "an end icon needs an icon";
}

TEST_F(BitmapFonts, AnAreaWrapsAtSpacesAndTildes) {
    const struct {
        std::string_view text;
        int areaWidth;
        int breaks;
        int width;
    } cases[] = {
        {"aaaaa bbbbb", 40, 1, 44},
        {"aaaaa bbbbb", 80, 1, 44},
        {"aaaaa bbbbb", 81, 0, 84},
        {"aaaaa ", 40, 0, 44},
        {"aaaaaaa", 40, 0, 55},
        {"aaa~b", 99, 1, 23},
        {"&", 40, 0, 7},
        {"", 40, 0, -1},
    };
    // LINES_AMOUNT counts the breaks, so a single line gives 0. A line broken at a space keeps
    // that space in its width: 5 * 8 + 5 - 1 = 44. A word without a space is never split, even at
    // 55 pixels in an area of 40, and a tilde breaks the line without taking any width.
    for (const auto& [text, areaWidth, breaks, width] : cases) {
        const GameTextArea area(text, GameText::TYPE_SMALL, areaWidth);
        EXPECT_EQ(area.LINES_AMOUNT, breaks) << text << areaWidth;
        EXPECT_EQ(area.WIDTH, width) << text << areaWidth;
    }
}

TEST_F(BitmapFonts, AnAreaCentresEachLineAndOutlinesBehindTheGlyph) {
    const GameTextArea centred("aaaaa b", GameText::TYPE_SMALL, 40, 64, true);
    // The first line is 44 wide with its space and the second 7, so the second is moved in by 37 /
    // 2, cut to 18.
    EXPECT_EQ(centred.containers.at(1)->x, (44 - 7) / 2);
    EXPECT_EQ(glyphOf(*centred.containers.at(1), 0).y, 10);

    const GameTextArea outlined("a", GameText::TYPE_SMALL, 40, 64, false, true);
    // Later children are drawn on top. The dark copies therefore have to come first, up to child
    // 7, and the white glyph last.
    EXPECT_EQ(glyphOf(*outlined.containers.at(0), 7).color, 0U);
    EXPECT_EQ(glyphOf(*outlined.containers.at(0), 8).color, platform::kWhite);
}

TEST_F(BitmapFonts, VerticalTextStacksCentredGlyphs) {
    const GameVerticalText text("hurry up!");
    EXPECT_EQ(text.HEIGHT, 122);
    // The space has no child, so child 5 is the u of "up": five glyphs of 14 and a space of 9 lie
    // above it.
    EXPECT_EQ(glyphOf(text, 5).y, 5 * 14 + 9);
    EXPECT_EQ(glyphOf(text, 7).pivotX, 3);
}

TEST(BitmapFontsOnScreen, AGlyphKeepsEveryPixelAtAnyWholeScaleAndMirrored) {
    TextureManager::Init();
    const platform::Texture& glyph = hudPicture("dialogChar_101");
    const int columns = toInt(glyph.width);
    const int rows = toInt(glyph.height);
    platform::RenderTexture expected(columns, rows);
    expected.draw(glyph, 0, 0);

    for (const auto& [scaleX, scaleY] : {std::pair(1, 1), {3, 3}, {-1, 1}, {2, -2}, {-3, -3}}) {
        platform::Stage stage(128, 128);
        auto& image = stage.emplaceChild<platform::Image>(glyph);
        // The middle of the stage leaves room on every side, since a negative scale draws the
        // glyph to the left of its position or above it.
        image.setPosition(64, 64);
        image.scaleX = scaleX;
        image.scaleY = scaleY;
        const platform::Bitmap shot = platform::takeScreenshot(stage);
        int wrongPixels = 0;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // Samples the middle of each enlarged pixel. At a scale of -1, column 0 is read at
                // 63.5 and so from column 63; without the half it would be read at 64, outside the
                // mirrored glyph.
                const platform::Pixel seen = shot.at(toInt(64 + (x + 0.5) * scaleX), toInt(64 + (y + 0.5) * scaleY));
                wrongPixels += seen.color() != expected.texture().bitmap->at(x, y).color();
            }
        }
        EXPECT_EQ(wrongPixels, 0) << scaleX << ' ' << scaleY;
    }
}

}  // namespace
