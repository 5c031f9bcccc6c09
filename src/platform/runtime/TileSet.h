#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Geometry.h"
#include "platform/runtime/MapFile.h"

namespace pugi {
class xml_node;
}

namespace platform {

/// The side of a map's cells, in pixels.
constexpr int kMapTileSize = 24;

/// Where and how the editor shows a tile's picture.
struct TilePlacement {
    Point bottomLeft{};
    double width = 0;  ///< 0 for the picture's own.
    double height = 0;
    double rotation = 0;  ///< Degrees clockwise about `bottomLeft`.
    bool flipX = false;
    bool flipY = false;
    bool flipDiagonally = false;
};

/// One marker class of a tileset. The tile's properties say how its picture relates to the marker:
/// - `originX`, `originY`: the registration point, rightwards and upwards from the picture's bottom-left corner.
///   Without them it is the top-left corner, whatever size the picture is given.
/// - `mirroredOriginX`, `mirroredOriginY`: where that point is while the picture is mirrored on the axis.
/// - `mirrors`, for a tile without an origin: the top-left corner is mirrored with the picture.
/// - `turns`: the marker has a facing, so a picture shown upside down means half a turn.
struct Tile {
    /// The marker that the game puts where the editor shows the picture.
    Marker markerAt(const TilePlacement& placement) const;

    std::string className;
    double width = kMapTileSize;
    double height = kMapTileSize;
    std::optional<Point> origin;
    Point mirroredOrigin{};
    bool mirrors = false;
    bool turns = false;
};

/// The tiles of a tileset by their ids.
using TileSet = std::unordered_map<unsigned, Tile>;

TileSet readTileSet(const pugi::xml_node& tileset);
/// The class of a tile or an object, which different versions of the editor call `type` or `class`.
std::string readClassName(const pugi::xml_node& node);
/// The `property` element of that name under a node; empty when there is none.
pugi::xml_node findProperty(const pugi::xml_node& node, const char* name);
/// Brings degrees into the range above -180 and up to 180.
double normalizedRotation(double degrees);

}  // namespace platform
