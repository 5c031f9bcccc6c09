// Rebuilds the level editor's tileset, assets/maps/markers.tsx, from the game's own pictures.
// Run it after changing a picture that levels use or adding a marker class.

#include <exception>

#include "markers/MarkerTiles.h"
#include "platform/runtime/Files.h"

int main() {
    try {
        writeTileSet(makeMarkerTiles(), platform::assetPath("maps"));
        return 0;
    } catch (const std::exception& error) {
        platform::logLine(error.what());
        return 1;
    }
}
