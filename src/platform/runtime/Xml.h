#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

/// Reads an XML file whose root element has the given name. Throws std::runtime_error naming the file and the reason.
pugi::xml_document loadXml(const std::string& path, std::string_view rootName);

}  // namespace platform
