#pragma once

#include "game_utils/SaveData.h"

/// Keeps the stored copy of the progress. Each save operation copies its part of the live slot into the stored slot
/// and writes the whole file at once, so changes that nobody saves never reach the disk.
class SaveManager {
public:
    static constexpr const char* dataName = "tumblewick_005.json";
    static inline SaveData LocalData{0};

    /// Reads the save, or starts a new one, and hands the player's settings to Utils.
    static void Init();
    static void LoadSlot();
    static GameSlot& StoredSlot();

    static void Save();
    static void SaveSlot();
    static void SaveGameVariables();
    static void SaveDate1();
    static void SaveDate2();
    /// Found pages are marked in `levelItems`, well away from the best step counts.
    static void SavePages();
    static void SaveItems();
    static void SaveInventory() { SaveItems(); }
    static void SaveMarketVariables();
    static void SaveControls();

    /// Forgets the player's progress.
    static void Reset();
    static void TraceSlot();
};
