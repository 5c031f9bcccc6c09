#pragma once

#include <string>

#include "interfaces/dialogs/DialogStyle.h"
#include "interfaces/dialogs/EffectClocks.h"
#include "interfaces/dialogs/Markup.h"
#include "platform/display/Container.h"

/// One word of a dialog. Its children are its glyphs, which exist from the start: typing only uncovers them.
class Token : public platform::Container {
public:
    /// `firstGlyphNumber` counts the glyphs of the dialog's earlier words, so that a wave runs on from word to word.
    Token(const markup::Word& word, const DialogStyle& style, platform::Color color, int firstGlyphNumber);

    void startRendering();
    void renderAll();
    void update(const EffectClocks& clocks);
    bool hasFinished() const { return !IS_WAITING && char_index == numChildren(); }

    const bool isNewParagraph;
    const bool isNewLine;
    const bool isButton;
    int WIDTH = 0;

private:
    void addChars(const std::string& text, const DialogStyle& style, platform::Color color);
    void addDevicePicture(const std::string& text);
    void typeOn();
    void wave(const EffectClocks& clocks);
    void sway(const EffectClocks& clocks);

    const int framesPerGlyph_;
    const int firstGlyphNumber_;
    markup::Effect animation;
    platform::Point rest_;
    bool IS_WAITING = true;
    int counter = 0;
    int char_index = 0;  ///< The next glyph to show.
};
