/*
 * Turns the save data into JSON text and back. Reading starts from a new player's data and
 * overwrites what the text holds, clamping numbers and resetting certain indices outside their
 * tables, while a value of the wrong kind throws. forEachField pairs the slot fields with their
 * keys for reading, writing and the search for unknown entries, so the three agree on the layout.
 */
#include "game_utils/SaveData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "Utils.h"
#include "platform/runtime/Json.h"

namespace {

using nlohmann::json;

// Above anything the game stores, and low enough that counting on or summing a world's levels cannot overflow.
constexpr double kLargestEntry = 1e8;
constexpr double kLargestDate = 8.64e15;

/// Calls `visit(key, field)` for every field of a slot.
template <class Slot, class Visit>
void forEachField(Slot& slot, Visit visit) {
    // A field missing from this list is neither written nor read, and its key in a save is
    // reported as unknown; renaming a key loses the old entry.
    visit("levelUnlocked", slot.levelUnlocked);
    visit("levelSeqUnlocked", slot.levelSeqUnlocked);
    visit("heroUnlocked", slot.heroUnlocked);
    visit("levelTime", slot.levelTime);
    visit("levelItems", slot.levelItems);
    visit("gameVariables", slot.gameVariables);
    visit("playerInventory", slot.playerInventory);
    visit("gameDate1", slot.gameDate1);
    visit("gameDate2", slot.gameDate2);
}

double numberOf(const json& value, double limit) {
    // The JSON library refuses to convert a boolean to a double, so true and false become 1 and 0
    // here; a text or null throws below.
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return std::clamp(value.get<double>(), -limit, limit);
}

const json::array_t& arrayOf(const json& value) {
    return value.get_ref<const json::array_t&>();
}

void read(const json& value, bool& flag) {
    flag = numberOf(value, 1) != 0;
}

void read(const json& value, int& entry) {
    entry = toInt(numberOf(value, kLargestEntry));
}

void read(const json& value, platform::Date& date) {
    date = static_cast<platform::Date>(numberOf(value, kLargestDate));
}

// The array template below calls this for the slots and needs it declared first.
void read(const json& value, GameSlot& slot);

template <class Entry, std::size_t Size>
void read(const json& value, std::array<Entry, Size>& entries) {
    const json::array_t& stored = arrayOf(value);
    // A short array leaves the remaining entries as they were: 100 stored level times keep entries
    // 100 to 299 at -1.
    for (std::size_t i = 0; i < std::min(Size, stored.size()); ++i) read(stored[i], entries[i]);
}

/// Notes what a save holds beyond what this game reads: keys, slots and entries of a later layout.
platform::Unknowns unknownsOf(const json& root) {
    platform::Unknowns unknowns;
    const SaveData fresh;
    unknowns.noteKeys(root, {"init", "MusicOn", "SoundOn", "GoogleSignedIn", "slot"}, "");
    const auto stored = root.find("slot");
    if (stored == root.end() || !stored->is_array()) return unknowns;
    if (stored->size() > fresh.slot.size())
        unknowns.note("slots after the " + std::to_string(fresh.slot.size()) + "rd");
    for (std::size_t i = 0; i < std::min(stored->size(), fresh.slot.size()); ++i) {
        const json& slot = (*stored)[i];
        if (!slot.is_object()) continue;
        const std::string where = " of slot " + std::to_string(i + 1);
        std::vector<std::string_view> keys;
        forEachField(fresh.slot[i], [&](const char* key, const auto& field) {
            keys.emplace_back(key);
            if constexpr (requires { field.size(); }) {
                const auto found = slot.find(key);
                if (found != slot.end() && found->is_array() && found->size() > field.size()) {
                    unknowns.note(std::string("entries after the ") + std::to_string(field.size()) + "th of \"" + key +
                                  "\"" + where);
                }
            }
        });
        unknowns.noteKeys(slot, keys, where);
    }
    return unknowns;
}

template <class Field>
void readKey(const json& object, const char* key, Field& field) {
    if (!object.is_object()) throw std::runtime_error("an object was expected");
    if (const auto found = object.find(key); found != object.end()) read(*found, field);
}

void read(const json& value, GameSlot& slot) {
    forEachField(slot, [&](const char* key, auto& field) { readKey(value, key, field); });

    const auto keepIndex = [&](int variable, int last) {
        int& index = slot.gameVariables[variable];
        // An index past the end goes to 0, not to the last entry.
        if (index < 0 || index > last) index = 0;
    };
    keepIndex(GameSlot::VARIABLE_WORLD, Utils::MAX_WORLD);
    keepIndex(GameSlot::VARIABLE_HERO_INDEX, Utils::MAX_WORLD);
    keepIndex(GameSlot::VARIABLE_HERO_SKIN, Utils::HERO_AMOUNTS - 1);
    // Reading has already clamped entries to this bound, so only negative values are reset by this
    // line and the next.
    keepIndex(GameSlot::VARIABLE_GAME_SESSIONS, toInt(kLargestEntry));         // It picks the villagers' lines.
    keepIndex(GameSlot::VARIABLE_CROSS_PROMOTION_SLOT, toInt(kLargestEntry));  // Only the feed knows its last slot.
}

}  // namespace

SaveData SaveData::fromJson(std::string_view text, platform::Date now, std::string* unknown) {
    const json root = platform::parseOnce(text);
    // contains gives false for anything but an object, so a bare number or array stops here as
    // well.
    if (!root.contains("init")) throw std::runtime_error("it is not a save of this game");
    SaveData data(now);
    readKey(root, "MusicOn", data.MusicOn);
    readKey(root, "SoundOn", data.SoundOn);
    readKey(root, "GoogleSignedIn", data.GoogleSignedIn);
    readKey(root, "slot", data.slot);
    // Runs after the reads, which throw on a slot of the wrong kind, so nothing is described for a
    // refused save.
    if (unknown) *unknown = unknownsOf(root).text;
    return data;
}

std::string SaveData::toJson() const {
    json root{{"init", true}, {"MusicOn", MusicOn}, {"SoundOn", SoundOn}, {"GoogleSignedIn", GoogleSignedIn}};
    for (const GameSlot& stored : slot) {
        // The first emplace_back turns the null "slot" value into an array, and the first key
        // turns the new null entry into an object.
        json& fields = root["slot"].emplace_back();
        forEachField(stored, [&](const char* key, const auto& field) { fields[key] = field; });
    }
    return root.dump() + '\n';
}
