#pragma once

/// Item kinds: the entries of a slot's `playerInventory`.
struct LevelItems {
    static constexpr int ITEM_BELL = 0;
    static constexpr int ITEM_KEY = 1;
    static constexpr int ITEM_COIN = 4;

    /// Logs how many bells and keys the live slot holds.
    static void TraceInventory();
};
