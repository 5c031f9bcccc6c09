#include "platform/runtime/Xml.h"

#include <stdexcept>

#include "platform/runtime/Files.h"

namespace platform {

pugi::xml_document loadXml(const std::string& path, std::string_view rootName) {
    const std::string text = readFile(path);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw std::runtime_error(path + ": not well-formed XML: " + result.description());
    }
    if (document.document_element().name() != rootName) {
        throw std::runtime_error(path + ": the root element is not <" + std::string(rootName) + ">");
    }
    return document;
}

}  // namespace platform
