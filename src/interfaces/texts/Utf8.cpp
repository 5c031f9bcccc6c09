/*
 * Decodes UTF-8 one sequence at a time. `readSequence` reads the character at the front or reports
 * failure, and both public functions cut off what it read until the text is empty; one puts a
 * replacement for a bad byte, the other gives up.
 */
#include "interfaces/texts/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// By the length of a sequence. A smaller character has a shorter spelling, which is the only valid one.
constexpr std::array<char32_t, 5> kSmallestCharacter{0, 0, 0x80, 0x800, 0x10000};

struct Sequence {
    char32_t character;
    size_t length;
};

// The text must not be empty, as the first byte is read unchecked.
std::optional<Sequence> readSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 has three, plain ASCII none. A single one marks a
    // continuation byte, which cannot lead.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return Sequence{lead, 1};
    if (length == 1 || length >= kSmallestCharacter.size() || length > text.size()) return std::nullopt;

    // The mask keeps the lead's own bits. For E2 82 AC they are 2, and the next two bytes make it
    // 130 and then 0x20AC.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < kSmallestCharacter[length] || character > kLastCharacter) return std::nullopt;
    return Sequence{character, length};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // A failure uses up one byte only, so a good character right after it is still found.
        const Sequence sequence = readSequence(text).value_or(Sequence{kReplacementCharacter, 1});
        characters.push_back(sequence.character);
        text.remove_prefix(sequence.length);
    }
    return characters;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto sequence = readSequence(text);
        if (!sequence) return false;
        text.remove_prefix(sequence->length);
    }
    return true;
}
