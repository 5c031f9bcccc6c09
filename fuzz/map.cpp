#include "Fuzz.h"
#include "levels/ScriptsManager.h"
#include "platform/runtime/MapFile.h"

// A map is either refused with a reason, or passes every check that a level makes before it is built.
void fuzz(std::string_view bytes) {
    try {
        const auto map = platform::MapFile::parse(bytes, "Fuzz.tmx");
        ScriptsManager::checkPlayable(map);
    } catch (const platform::MapError&) {
        return;
    }
}
