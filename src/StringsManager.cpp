/*
 * Reads the table of texts from XML into one map and answers lookups from it. A load replaces the
 * whole map, so references that `GetString` gave out earlier must not be kept across it.
 */
#include "StringsManager.h"

#include <map>
#include <stdexcept>

#include "interfaces/texts/Utf8.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Xml.h"

namespace {

// `std::less<>` lets a `string_view` be looked up without building a string.
std::map<std::string, std::string, std::less<>> dictionary;

}  // namespace

void StringsManager::Init() {
    Load(platform::assetPath("strings.xml"));
}

void StringsManager::Load(const std::string& path) {
    const pugi::xml_document table = platform::loadXml(path, "strings");
    // Filled apart, so that a load that throws leaves the present texts in place.
    std::map<std::string, std::string, std::less<>> read;
    for (const pugi::xml_node& row : table.document_element().children("string")) {
        const std::string name = row.attribute("name").value();
        const std::string value = row.attribute("value").value();
        if (!isUtf8(name) || !isUtf8(value))
            throw std::runtime_error(std::string(path).append(": \"").append(name).append("\" is not UTF-8 text"));
        // Of two rows with the same name, the later one wins.
        read[name] = value;
    }
    // Else every text of the game would read as missing, and nothing would say why.
    if (read.empty()) throw std::runtime_error(path + ": the table holds no strings");
    dictionary = std::move(read);
}

const std::string& StringsManager::GetString(std::string_view key) {
    static const std::string notFound = "STRING NOT FOUND";
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? notFound : found->second;
}
