/*
 * Loads an XML file through a row of checks, each of which throws with the path in its message.
 * The bytes are tested for a wide-text mark, parsed as UTF-8, and then held against the declared
 * encoding and the wanted root name.
 */
#include "platform/runtime/Xml.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/runtime/Files.h"

namespace platform {
namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view upper) {
    // Only `text` is raised to upper case, so `upper` must already be.
    return std::ranges::equal(text, upper,
                              [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

/// Pieces of text in UTF-16 or UTF-32 begin so; UTF-8 has no other mark.
bool isWideText(std::string_view text) {
    // The UTF-32 little-endian mark also begins with FF FE, so the first test covers it. The
    // big-endian one starts with zero bytes and needs its length given, or the view would be
    // empty.
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
           text.starts_with(std::string_view("\0\0\xFE\xFF", 4));
}

}  // namespace

pugi::xml_document loadXml(const std::string& path, std::string_view rootName) {
    const std::string text = readFile(path);
    if (isWideText(text)) throw std::runtime_error(path + ": not UTF-8 text");
    pugi::xml_document document;
    // `parse_default` leaves out the XML declaration; without the added flag the encoding check
    // below would find nothing.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration,
                                             pugi::encoding_utf8);
    if (!result) throw std::runtime_error(path + ": not well-formed XML: " + result.description());
    // In pugixml a missing node or attribute reads as an empty string, so a file that declares no
    // encoding passes.
    const std::string_view declared = document.child("xml").attribute("encoding").value();
    if (!declared.empty() && !equalsIgnoringCase(declared, "UTF-8")) {
        throw std::runtime_error(path + ": in " + std::string(declared) + ", not UTF-8");
    }
    if (document.document_element().name() != rootName) {
        throw std::runtime_error(path + ": the root element is not <" + std::string(rootName) + ">");
    }
    return document;
}

}  // namespace platform
