/*
 * Moves progress between the live slot in Utils, the stored copy in LocalData and the save file.
 * LoadSlot copies stored to live; the save methods copy live to stored, whole or in part, and then
 * write the complete file. Init has to run before the others, since it replaces LocalData, and the
 * slot in use is the one Utils::CurrentSlot names.
 */
#include "game_utils/SaveManager.h"

#include <algorithm>
#include <span>

#include "Utils.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace {

platform::Date now() {
    return Utils::runtime->clock.now();
}

template <class Field>
void saveField(Field GameSlot::*field) {
    // Copies one field by member pointer, so unsaved changes in the other fields stay out of the
    // file.
    SaveManager::StoredSlot().*field = Utils::Slot.*field;
    SaveManager::Save();
}

void saveVariables(std::initializer_list<int> indices) {
    for (const int index : indices) SaveManager::StoredSlot().gameVariables[index] = Utils::Variable(index);
    SaveManager::Save();
}

void trace(std::string line, std::span<const int> entries) {
    for (const int entry : entries) line += ' ' + std::to_string(entry);
    platform::logLine(line);
}

}  // namespace

void SaveManager::Init() {
    LocalData = SaveData(now());
    std::string unknown;
    std::string stored;
    platform::Storage& storage = Utils::runtime->storage;
    storage.load(dataName, [&](std::string_view text) {
        // LocalData changes only after fromJson has returned, so a text that makes it throw leaves
        // the new data from above in place.
        LocalData = SaveData::fromJson(text, now(), &unknown);
        stored = text;
    });
    // The save below drops what only a later version of the game knows, so that version's file is kept first.
    if (!unknown.empty()) storage.keepCopy(dataName, stored, unknown);
    Utils::MusicOn = LocalData.MusicOn;
    Utils::SoundOn = LocalData.SoundOn;
    Save();
}

void SaveManager::LoadSlot() {
    // Replaces the live slot, so changes in it that were not saved are lost.
    Utils::Slot = StoredSlot();
}

GameSlot& SaveManager::StoredSlot() {
    return LocalData.slot[Utils::CurrentSlot];
}

void SaveManager::Save() {
    Utils::runtime->storage.store(dataName, LocalData.toJson());
}

void SaveManager::SaveSlot() {
    StoredSlot() = Utils::Slot;
    Save();
}

void SaveManager::SaveGameVariables() {
    saveField(&GameSlot::gameVariables);
}

void SaveManager::SaveDate1() {
    // The live slot is stamped first, because saveField copies from it.
    Utils::Slot.gameDate1 = now();
    saveField(&GameSlot::gameDate1);
}

void SaveManager::SaveDate2() {
    Utils::Slot.gameDate2 = now();
    saveField(&GameSlot::gameDate2);
}

void SaveManager::SavePages() {
    saveField(&GameSlot::levelItems);
}

void SaveManager::SaveItems() {
    saveField(&GameSlot::playerInventory);
}

void SaveManager::SaveMarketVariables() {
    saveVariables(
        {GameSlot::VARIABLE_MARKET_ITEM_0, GameSlot::VARIABLE_MARKET_ITEM_1, GameSlot::VARIABLE_MARKET_ITEM_2});
}

void SaveManager::SaveControls() {
    saveVariables({GameSlot::VARIABLE_CONTROL_TYPE});
}

void SaveManager::Reset() {
    constexpr int kEntriesCleared = 32;  // The later ones hold choices and counts that outlast a reset.
    GameSlot fresh(now());
    for (const auto table : {&GameSlot::gameVariables, &GameSlot::playerInventory}) {
        // Entries 32 to 127 carry over: VARIABLE_HERO_SKIN at 52 survives, while
        // VARIABLE_SKILL_EXP at 22 becomes 0. The other tables and both dates are a new slot's.
        fresh.*table = Utils::Slot.*table;
        std::fill_n((fresh.*table).begin(), kEntriesCleared, 0);
    }
    Utils::Slot = fresh;
    SaveSlot();
}

void SaveManager::TraceSlot() {
    const GameSlot& slot = Utils::Slot;
    trace("levelUnlocked:", slot.levelUnlocked);
    trace("levelSeqUnlocked:", slot.levelSeqUnlocked);
    trace("levelTime:", slot.levelTime);
    trace("levelItems:", slot.levelItems);
    trace("playerInventory:", slot.playerInventory);
    trace("gameVariables:", slot.gameVariables);
}
