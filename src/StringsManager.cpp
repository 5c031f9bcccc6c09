#include "StringsManager.h"

#include <map>

#include "platform/runtime/Files.h"
#include "platform/runtime/Xml.h"

namespace {

std::map<std::string, std::string, std::less<>> dictionary;

}  // namespace

void StringsManager::Init() {
    const pugi::xml_document table = platform::loadXml(platform::assetPath("strings.xml"), "strings");
    for (const pugi::xml_node& row : table.document_element().children("string")) {
        dictionary[row.attribute("name").value()] = row.attribute("value").value();
    }
}

const std::string& StringsManager::GetString(std::string_view key) {
    static const std::string notFound = "STRING NOT FOUND";
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? notFound : found->second;
}
