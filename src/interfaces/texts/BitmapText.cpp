/*
 * Turns text into glyph pictures for the derived texts. `codesOf` decodes UTF-8 and folds each
 * character to a code that the font has; the derived class walks these codes, asks `addGlyph` to
 * place each one and moves its pen by the table widths. `images` owns the glyphs, while the
 * holders passed to `addGlyph` show them.
 */
#include "interfaces/texts/BitmapText.h"

#include <span>
#include <string>

#include "interfaces/HudPictures.h"
#include "interfaces/texts/Utf8.h"

namespace {

struct WidthRow {
    int width;
    std::u32string_view characters;
};

// Only widths that differ from the usual one are listed. The tables hold folded characters, so the
// big one has capitals alone.
constexpr WidthRow kBigWidths[] = {
    {6, U",."}, {7, U"I!"}, {8, U"1"}, {10, U"029$"}, {11, U"DNUX45678?"}, {13, U"JRTZ£"}, {14, U"A"}, {15, U"-"},
};
constexpr WidthRow kSmallWidths[] = {{2, U"'.:"}, {3, U","}, {4, U"!"}, {6, U"ly-"}, {12, U"&"}};
constexpr int kUsualBigWidth = 12;
constexpr int kUsualSmallWidth = 7;
constexpr int kDigitWidth = 14;

constexpr int kCaseDistance = 'a' - 'A';
// Indexed by the digit. The letters are not consecutive at the end: 8 is "i" and 9 is "l".
constexpr std::string_view kDigitLetters = "abcdefghil";

int widthIn(std::span<const WidthRow> table, int code, int usualWidth) {
    for (const WidthRow& row : table) {
        if (row.characters.find(static_cast<char32_t>(code)) != std::u32string_view::npos) return row.width;
    }
    return usualWidth;
}

/// Whatever is no digit prints as a 9.
const platform::Texture& digitPicture(int code) {
    const int digit = code >= '0' && code <= '9' ? code - '0' : 9;
    return hudPicture(std::string("hud_digits_") + kDigitLetters[digit]);
}

}  // namespace

// `HEIGHT` reads the parameter, because `metrics` is declared after it and is not yet set at that
// point.
BitmapText::BitmapText(Type font, const Metrics& setting) : type(font), HEIGHT(setting.height), metrics(setting) {}

int BitmapText::getCharCode(int code, Type font) {
    // Only ASCII letters are folded: "a", 97, becomes 65 in the big font.
    if (font == TYPE_BIG || font == TYPE_NUMBERS) return code >= 'a' && code <= 'z' ? code - kCaseDistance : code;
    return code >= 'A' && code <= 'Z' && code != 'I' ? code + kCaseDistance : code;
}

// Expects a code that has been through `getCharCode`. In the big font "I" is 7 wide, but an
// unfolded "i" would count as the usual 12.
int BitmapText::getCharWidth(int code, Type font) {
    if (font == TYPE_BIG) return widthIn(kBigWidths, code, kUsualBigWidth);
    if (font == TYPE_NUMBERS) return kDigitWidth;
    if (font == TYPE_SMALL_DARK && code == 'l') return kUsualSmallWidth;
    return widthIn(kSmallWidths, code, kUsualSmallWidth);
}

const platform::Texture* BitmapText::findGlyph(std::string_view prefix, int code) {
    // The code is written in decimal, so a big "A" is looked up as "titleFont_65".
    return TextureManager::hudTextureAtlas.findTexture(std::string(prefix) + std::to_string(code));
}

void BitmapText::setColor(platform::Color color) {
    for (const auto& image : images) image->color = color;
}

std::vector<int> BitmapText::codesOf(std::string_view text) const {
    std::vector<int> codes;
    for (const char32_t character : decodeUtf8(text)) codes.push_back(getCharCode(static_cast<int>(character)));
    return codes;
}

platform::Image* BitmapText::addGlyph(platform::Container& holder, int code, int penX, int penY) {
    const platform::Texture* picture = pictureOf(code);
    // Nothing has been added yet at this point, so a caller that gets null can simply leave its
    // pen where it is.
    if (!picture) return nullptr;
    platform::Image& image = *images.emplace_back(std::make_unique<platform::Image>(*picture));
    image.pivotY = metrics.pivotY;
    image.setPosition(penX, penY);
    holder.addChild(image);
    return &image;
}

const platform::Texture* BitmapText::pictureOf(int code) const {
    if (type == TYPE_NUMBERS) return &digitPicture(code);
    if (type == TYPE_BIG) return findGlyph("titleFont_", code);
    return findGlyph(type == TYPE_SMALL_DARK ? "dark_dialogChar_" : "dialogChar_", code);
}
