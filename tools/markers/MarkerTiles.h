#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"

/// How the editor shows one marker class. `platform::Tile` describes the properties.
struct MarkerTile {
    std::string className;
    platform::Bitmap picture{};
    std::optional<platform::Point> origin{};
    std::optional<platform::Point> mirroredOrigin{};
    bool mirrors = false;
    bool turns = false;
};

/// One tile for every marker class that a level knows, pictured by the game itself.
std::vector<MarkerTile> makeMarkerTiles();

/// Writes markers.tsx and its pictures into the maps' folder. Maps hold tile ids, so a class keeps the id that it has.
void writeTileSet(const std::vector<MarkerTile>& tiles, const std::string& mapsFolder);
