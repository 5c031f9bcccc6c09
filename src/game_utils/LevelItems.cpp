/*
 * Writes the live slot's bell and key counts to the log as one line.
 */
#include "game_utils/LevelItems.h"

#include "Utils.h"
#include "platform/runtime/Files.h"

void LevelItems::TraceInventory() {
    const auto& inventory = Utils::Slot.playerInventory;
    platform::logLine("bells: " + std::to_string(inventory[ITEM_BELL]) +
                      ", keys: " + std::to_string(inventory[ITEM_KEY]));
}
