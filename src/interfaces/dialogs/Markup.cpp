/*
 * Cuts a text at its spaces and turns the pieces into words. Tags collect in one pending `Word`,
 * which the next plain piece fills and sends off, so tags after the last word have no effect.
 */
#include "interfaces/dialogs/Markup.h"

#include <algorithm>
#include <utility>

namespace markup {
namespace {

constexpr std::pair<std::string_view, Effect> kEffectTags[] = {
    {"[shake]", SHAKE}, {"[wave]", WAVE},  {"[hor_wave]", HOR_WAVE}, {"[radio]", RADIO},
    {"[/shake]", NONE}, {"[/wave]", NONE}, {"[/hor_wave]", NONE},    {"[/radio]", NONE},
};

bool isTag(std::string_view piece) {
    return piece.starts_with('[');
}

void applyTag(std::string_view tag, Word& next) {
    if (tag == "[br]") next.before = BREAK;
    if (tag == "[line]") next.before = LINE;
    if (tag == "[button]") next.isButton = true;
    for (const auto& [name, effect] : kEffectTags) {
        if (tag == name) next.animation = effect;
    }
}

}  // namespace

std::vector<Word> readWords(std::string_view text) {
    std::vector<Word> words;
    Word next;
    // With `<=`, an empty text still gives one empty word, and "a " gives "a" and an empty one.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (isTag(piece)) {
            applyTag(piece, next);
            continue;
        }
        // "[br] [shake] Oh no" gives "Oh" with BREAK and SHAKE, then "no" with NO_BREAK and SHAKE.
        next.text = piece;
        // Only the effect carries over to the following words.
        words.push_back(std::exchange(next, Word{.text = {}, .animation = next.animation}));
    }
    return words;
}

std::vector<Word> readUnsplit(std::string_view text) {
    if (isTag(text)) return {};
    return {Word{.text = std::string(text)}};
}

}  // namespace markup
