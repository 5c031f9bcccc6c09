#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Parses, refusing an object that names a key twice: a reader would take either, and another the other. Throws a
/// std::exception for a text that is no JSON.
nlohmann::json parseOnce(std::string_view text);

/// Lists what a stored file holds beyond what this game reads, as a later layout may: one text for a line on stderr.
class Unknowns {
public:
    void note(const std::string& what);
    /// Notes each key of `object` that `known` lacks, followed by `where`.
    void noteKeys(const nlohmann::json& object, const std::vector<std::string_view>& known, const std::string& where);

    std::string text;
};

}  // namespace platform
