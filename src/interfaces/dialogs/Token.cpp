/*
 * Builds a word as hidden glyph images and uncovers them one at a time. The constructor measures
 * the word while it adds the glyphs, so WIDTH is ready for the layout before anything shows.
 * `startRendering` ends the waiting and notes the resting place, and from then on `update` types
 * and applies the word's effect from the dialog's shared clocks. With the device font the whole
 * word is a single picture, and so appears in one step.
 */
#include "interfaces/dialogs/Token.h"

#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "interfaces/dialogs/Dialog.h"
#include "interfaces/texts/Utf8.h"
#include "platform/display/DeviceText.h"
#include "platform/display/RenderTexture.h"
#include "platform/runtime/Log.h"

namespace {

constexpr char32_t kNoBreakSpace = 160;

constexpr double kEffectReach = 2;
constexpr double kWavePhasePerGlyph = 0.75;
constexpr double kSwaySpeed = 3;
constexpr int kSwayFramesAfterTyping = 30;

// Device text is drawn three times too large and scaled down, to stay sharp on a dense screen.
constexpr int kDeviceFontSize = 30;
// After scaling, 420 is about 140 pixels and the font size of 30 about 10.
constexpr int kDeviceWrapWidth = 420;
constexpr int kDevicePadding = 9;
constexpr double kDeviceScale = 0.3333;
constexpr platform::Color kDeviceColor = 0x7E2553;
constexpr platform::Point kDevicePivot{2, 4};

/// The letters are dark, and so is the balloon: they need a sheet of white under them.
platform::Texture printOnWhite(const platform::Texture& letters) {
    platform::RenderTexture sheet(toInt(letters.width) + kDevicePadding, toInt(letters.height) + kDevicePadding);
    const platform::Texture& white = hudPicture("whiteQuad");
    sheet.draw(white, 0, 0, sheet.texture().width / white.width, sheet.texture().height / white.height);
    sheet.draw(letters, halfOf(kDevicePadding), halfOf(kDevicePadding));
    sheet.makeSmooth();
    return sheet.texture();
}

}  // namespace

Token::Token(const markup::Word& word, const DialogStyle& style, platform::Color color, int firstGlyphNumber)
    : isNewParagraph(word.before == markup::BREAK),
      isNewLine(word.before == markup::LINE),
      isButton(word.isButton),
      framesPerGlyph_(style.framesPerGlyph),
      firstGlyphNumber_(firstGlyphNumber),
      animation(word.animation) {
    // A button word gets no glyphs and keeps a WIDTH of 0; its text is not drawn here.
    if (isButton) return;
    if (Utils::EnableFontStrings) {
        addDevicePicture(word.text);
    } else {
        addChars(word.text, style, color);
    }
    for (DisplayObject* glyph : children()) glyph->visible = false;
}

void Token::addChars(const std::string& text, const DialogStyle& style, platform::Color color) {
    const std::u32string characters = decodeUtf8(text);
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == kNoBreakSpace) continue;
        const int code = BitmapText::getCharCode(static_cast<int>(characters[i]), style.widths);
        const platform::Texture* picture = BitmapText::findGlyph(style.glyphPrefix, code);
        if (!picture) {
            platform::debugLog("Token::addChars - Missing char code " + std::to_string(code));
            continue;
        }
        auto& glyph = emplaceChild<platform::Image>(*picture);
        // WIDTH doubles as the pen position. With glyphs 5 and 3 wide and a spacing of 1, the
        // second stands at 6 and the word ends at 9.
        glyph.x = WIDTH;
        glyph.pivotY = DialogStyle::font_pivot_y;
        glyph.color = color;
        WIDTH += BitmapText::getCharWidth(code, style.widths);
        if (i + 1 < characters.size()) WIDTH += DialogStyle::char_spacing;
    }
}

void Token::addDevicePicture(const std::string& text) {
    const platform::Texture letters = platform::renderDeviceText(
        text, {.family = "Verdana", .size = kDeviceFontSize, .color = kDeviceColor, .wrapWidth = kDeviceWrapWidth});
    // Text that renders to nothing adds no child, so the word is finished as soon as it starts.
    if (letters.width <= 0) return;
    auto& picture = emplaceChild<platform::Image>(printOnWhite(letters));
    picture.setScale(kDeviceScale);
    picture.setPivot(kDevicePivot.x, kDevicePivot.y);
    WIDTH = toInt(picture.width()) + (decodeUtf8(text).size() > 1 ? DialogStyle::char_spacing : 0);
}

void Token::startRendering() {
    if (!IS_WAITING) return;  // By now an effect may have moved the word off its place.
    IS_WAITING = false;
    // Taken only now, when the paragraph has set the word in its line.
    rest_ = {x, y};
}

void Token::renderAll() {
    startRendering();
    while (char_index < numChildren()) getChildAt(char_index++).visible = true;
}

void Token::update(const EffectClocks& clocks) {
    if (IS_WAITING) return;
    if (!hasFinished()) typeOn();

    // Counted from the resting place, so that offsets do not add up from frame to frame.
    if (animation == markup::SHAKE) setPosition(rest_.x + clocks.anim_x, rest_.y + clocks.anim_y);
    if (animation == markup::WAVE) wave(clocks);
    if (animation == markup::HOR_WAVE || animation == markup::RADIO) sway(clocks);
}

void Token::typeOn() {
    // At 3 frames a glyph, glyphs appear on the third, sixth and ninth call. The caller has
    // checked that one is left.
    if (++counter < framesPerGlyph_) return;
    counter = 0;
    getChildAt(char_index++).visible = true;
    if (Utils::LAST_DIALOG != Dialog::NO_SOUND) SoundSystem::PlaySound("hud_font");
}

void Token::wave(const EffectClocks& clocks) {
    // Each glyph is 0.75 radians ahead of the one before, so number 4 leads number 0 by 3.
    int number = firstGlyphNumber_;
    for (DisplayObject* glyph : children()) {
        glyph->y = toInt(std::sin(clocks.wave_sin_counter + number++ * kWavePhasePerGlyph) * kEffectReach);
    }
}

void Token::sway(const EffectClocks& clocks) {
    const int offset = toInt(std::sin(kSwaySpeed * clocks.wave_sin_counter) * kEffectReach);
    x = rest_.x + offset;
    // The effect ends for good, but only at an offset of 0, so that the word stops in its proper
    // place.
    if (offset == 0 && clocks.tick_since_complete > kSwayFramesAfterTyping) animation = markup::NONE;
}
