/*
 * Compares whole word lists to pin down how tags attach to the words after them.
 */
#include "interfaces/dialogs/Markup.h"

#include <gtest/gtest.h>

namespace markup {
namespace {

TEST(Markup, SplitsAtSpacesAndAppliesTags) {
    // The last of several breaks wins, and breaks with no word after them vanish. Effects last
    // until a closing tag, whatever its name, but [button] marks one word. Unknown words starting
    // with '[' are dropped.
    const std::pair<std::string_view, std::vector<Word>> cases[] = {
        {"", {{""}}},
        {" a  b\nc ", {{""}, {"a"}, {""}, {"b\nc"}, {""}}},
        {"a [br] b c", {{"a"}, {"b", BREAK}, {"c"}}},
        {"[br] [line] a [br]", {{"a", LINE}}},
        {"[wave] a b [/shake] c", {{"a", NO_BREAK, WAVE}, {"b", NO_BREAK, WAVE}, {"c"}}},
        {"[shake] [radio] a", {{"a", NO_BREAK, RADIO}}},
        {"[button] yes no", {{"yes", NO_BREAK, NONE, true}, {"no"}}},
        {"[red] [nervous] [ [br]x [what a[br]", {{"a[br]"}}},
        {"[br] [wave]", {}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(readWords(text), words) << text;
}

}  // namespace
}  // namespace markup
