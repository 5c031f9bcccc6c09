#pragma once

#include <string>
#include <string_view>

/// The characters of a UTF-8 text. A byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// True when every byte is part of a well-formed character.
bool isUtf8(std::string_view text);
