/*
 * Turns a tile as the editor places it into the marker that the game puts there. Reading a tileset
 * yields tiles by id, each with its size, registration point and mirroring rules. A placement then
 * passes through three steps in order: flips are folded into a rotation, the registration point is
 * picked by the flips that remain, and the editor's rotation shifts the result.
 */
#include "platform/runtime/TileSet.h"

#include <cmath>
#include <numbers>
#include <pugixml.hpp>

namespace platform {
namespace {

constexpr double kHalfTile = kMapTileSize / 2.0;

/// Right angles come out exact, so that a turned marker stays on its pixel.
Point rotated(Point point, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const bool rightAngle = std::fmod(degrees, 90) == 0;
    // The cosine of 90 degrees comes out near 6e-17, not 0, as pi is inexact; rounding removes
    // that.
    const double cosine = rightAngle ? std::round(std::cos(radians)) : std::cos(radians);
    const double sine = rightAngle ? std::round(std::sin(radians)) : std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

/// The editor stores a cell's quarter turns as flips.
void turnFlipsIntoRotation(Marker& marker, const TilePlacement& placement, bool hasFacing) {
    if (placement.flipDiagonally) {
        // A diagonal flip with flipX is a plain quarter turn: rotation 90 and no flips left. With
        // flipY instead, both flips come out set, and the next step makes that 270, normalized to
        // -90.
        marker.rotation += 90;
        marker.flipX = placement.flipY;
        marker.flipY = !placement.flipX;
    }
    // A vertical flip equals a half turn plus a horizontal flip, so the picture looks the same
    // after this exchange.
    if (marker.flipY && (hasFacing || (placement.flipDiagonally && marker.flipX))) {
        marker.rotation += 180;
        marker.flipX = !marker.flipX;
        marker.flipY = false;
    }
    marker.rotation = normalizedRotation(marker.rotation);
}

/// Measured from the picture's bottom-left corner, with y downwards.
Point registrationPoint(const Tile& tile, const Marker& marker) {
    if (!tile.origin) {
        return {tile.mirrors && marker.flipX ? marker.width : 0, tile.mirrors && marker.flipY ? 0 : -marker.height};
    }
    return {(marker.flipX ? tile.mirroredOrigin : *tile.origin).x,
            -(marker.flipY ? tile.mirroredOrigin : *tile.origin).y};
}

Tile readTile(const pugi::xml_node& node) {
    const auto valueOf = [&node](const char* name) { return findProperty(node, name).attribute("value"); };
    Tile tile;
    tile.className = readClassName(node);
    tile.width = node.child("image").attribute("width").as_double(kMapTileSize);
    tile.height = node.child("image").attribute("height").as_double(kMapTileSize);
    // The vertical coordinate alone decides whether there is an origin; a missing originX then
    // counts as 0.
    if (valueOf("originY")) {
        tile.origin = Point{valueOf("originX").as_double(), valueOf("originY").as_double()};
        tile.mirroredOrigin = {valueOf("mirroredOriginX").as_double(tile.origin->x),
                               valueOf("mirroredOriginY").as_double(tile.origin->y)};
    }
    tile.mirrors = valueOf("mirrors").as_bool();
    tile.turns = valueOf("turns").as_bool();
    return tile;
}

}  // namespace

Marker Tile::markerAt(const TilePlacement& placement) const {
    Marker marker{.className = className,
                  .width = placement.width > 0 ? placement.width : width,
                  .height = placement.height > 0 ? placement.height : height,
                  .rotation = placement.rotation,
                  .flipX = placement.flipX,
                  .flipY = placement.flipY};
    turnFlipsIntoRotation(marker, placement, turns);

    const Point point = registrationPoint(*this, marker);

    // The game draws no marker turned. It stands upright on the spot to which the editor's rotation took it.
    const Point spot = origin ? Point{kHalfTile, -kHalfTile} : Point{marker.width / 2, -marker.height / 2};
    // Only the editor's rotation moves the spot, since flips turn a cell in place. With an origin
    // and 90 degrees, (12, -12) goes to (12, 12), so the marker lands 24 pixels lower.
    const Point turnedSpot = rotated(spot, placement.rotation);
    marker.x = placement.bottomLeft.x + (turnedSpot.x - spot.x) + point.x;
    marker.y = placement.bottomLeft.y + (turnedSpot.y - spot.y) + point.y;
    return marker;
}

TileSet readTileSet(const pugi::xml_node& tileset) {
    TileSet tiles;
    for (const pugi::xml_node& node : tileset.children("tile")) tiles[node.attribute("id").as_uint()] = readTile(node);
    return tiles;
}

std::string readClassName(const pugi::xml_node& node) {
    const std::string type = node.attribute("type").as_string();
    return type.empty() ? node.attribute("class").as_string() : type;
}

pugi::xml_node findProperty(const pugi::xml_node& node, const char* name) {
    return node.child("properties").find_child_by_attribute("property", "name", name);
}

double normalizedRotation(double degrees) {
    // The remainder lies from -180 to 180, and ties go to the even multiple: 540 gives -180, which
    // becomes 180.
    const double turned = std::remainder(degrees, 360);
    return turned == -180 ? 180 : turned;
}

}  // namespace platform
