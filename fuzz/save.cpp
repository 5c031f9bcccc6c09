#include <cstdlib>
#include <optional>

#include "Fuzz.h"
#include "game_utils/SaveData.h"

// Whatever is accepted as a save must come back unchanged from being written and read again.
void fuzz(std::string_view bytes) {
    std::optional<SaveData> save;
    try {
        save = SaveData::fromJson(bytes, 0);
    } catch (const std::exception&) {
        return;
    }
    if (SaveData::fromJson(save->toJson(), 1) != *save) std::abort();
}
