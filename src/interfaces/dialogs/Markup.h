#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The mark-up of dialog texts: words with single spaces between them, of which those that begin with "[" are tags.
///
/// "[br]" starts a paragraph, "[line]" a line, and "[button]" makes the next word an answer. "[shake]", "[wave]",
/// "[hor_wave]" and "[radio]" move words until any closing tag of the four. Every other tag is dropped, those for
/// colours and emotions among them: a dialog has one colour, and speakers do not act.
namespace markup {

enum Effect { NONE, SHAKE, WAVE, HOR_WAVE, RADIO };
enum Break { NO_BREAK, BREAK, LINE };

/// One word with what the tags before it asked for.
struct Word {
    std::string text;
    Break before = NO_BREAK;
    Effect animation = NONE;
    bool isButton = false;

    bool operator==(const Word&) const = default;
};

/// Accepts any bytes. Two spaces in a row, or one at either end, give an empty word.
std::vector<Word> readWords(std::string_view text);

/// For the device font, which sets a text in one piece: the text as one word, or nothing if it begins like a tag.
std::vector<Word> readUnsplit(std::string_view text);

}  // namespace markup
