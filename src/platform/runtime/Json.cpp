/*
 * Adds two checks around nlohmann's parser: `parseOnce` watches the parse events for repeated
 * keys, and `Unknowns` gathers unfamiliar ones into a single text.
 */
#include "platform/runtime/Json.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace platform {

using nlohmann::json;

json parseOnce(std::string_view text) {
    std::vector<std::set<std::string>> keysByDepth;
    return json::parse(text, [&](int depth, json::parse_event_t event, json& parsed) {
        const auto level = static_cast<std::size_t>(depth);
        if (event == json::parse_event_t::object_start) {
            // An object that starts at depth 0 has its keys reported at depth 1, hence the offset.
            // Clearing matters for siblings: in {"a":{"x":1},"b":{"x":2}} both "x" are at depth 2,
            // yet belong to different objects.
            keysByDepth.resize(level + 2);
            keysByDepth[level + 1].clear();
        } else if (event == json::parse_event_t::key &&
                   !keysByDepth.at(level).insert(parsed.get<std::string>()).second) {
            throw std::runtime_error("the key \"" + parsed.get<std::string>() + "\" appears twice");
        }
        return true;
    });
}

void Unknowns::note(const std::string& what) {
    text += (text.empty() ? "" : ", ") + what;
}

void Unknowns::noteKeys(const json& object, const std::vector<std::string_view>& known, const std::string& where) {
    // Anything but an object has no keys to note.
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end())
            note(std::string("\"").append(key).append("\"").append(where));
    }
}

}  // namespace platform
