#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

/// Reads an XML file in UTF-8 whose root element has the given name. Throws std::runtime_error naming the file and the
/// reason, also for another encoding, which would be read as the wrong letters or none.
pugi::xml_document loadXml(const std::string& path, std::string_view rootName);

}  // namespace platform
