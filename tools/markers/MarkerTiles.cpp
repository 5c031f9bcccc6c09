/*
 * Builds a picture tile for each marker class and writes them all out as an XML tileset with one
 * PNG per tile. makeMarkerTiles runs lists of classes through small tile makers: swatchTile paints
 * a plain square, while the others have one shared Studio photograph the marker and crop the photo
 * to a box. Boxes and extents are measured from the marker's registration point with y growing
 * downwards, and an origin is that point measured from the picture's bottom-left corner.
 * writeTileSet takes known ids from the earlier markers.tsx before it replaces that file.
 */
#include "markers/MarkerTiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "TextureManager.h"
#include "Utils.h"
#include "levels/backgrounds/BackgroundPieces.h"
#include "levels/blocks/BlockTable.h"
#include "levels/scripts/BlockMarkers.h"
#include "levels/scripts/MarkerClassifiers.h"
#include "markers/Studio.h"

namespace {

constexpr int kTile = Utils::TILE_WIDTH;
// An overhang of exactly this much is dropped by wholeTiles, but makes cellTile shrink the
// picture.
constexpr int kCroppedOverhang = kTile / 2;

/// A marker that the game does not draw: a tinted square with a rim, which may be stretched.
struct Swatch {
    std::string_view className;
    platform::Color color;
    // Zero leaves the inside clear and also makes swatchTile draw a fainter rim.
    std::uint8_t fillAlpha = 96;
};

constexpr Swatch kFrameSwatches[] = {
    {"LevelStartScript", 0x40C040},   {"LevelEndScript", 0xE04040},   {"CameraInnerArea", 0xFFFFFF, 0},
    {"CameraOuterArea", 0x000000, 0}, {"CameraLeftMargin", 0x808080}, {"CameraRightMargin", 0x808080},
};

constexpr Swatch kTriggerSwatches[] = {
    {"CollisionArea", 0xC040C0},
    {"WaterCollisionArea", 0x3070FF},
    {"IceCollisionArea", 0xA0F0FF},
    {"LavaCollisionArea", 0xFF6020},
};

constexpr platform::Color kUnseenColor = 0xFFA000;

MarkerTile swatchTile(const Swatch& swatch) {
    MarkerTile tile{std::string(swatch.className), {kTile, kTile}};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            // The smaller coordinate is 0 in the top row and left column; the larger is kTile - 1
            // in the bottom row and right column.
            const bool rim = std::min(x, y) == 0 || std::max(x, y) == kTile - 1;
            // A camera area is stretched over the whole board, where a solid rim would hide the outermost tiles.
            const std::uint8_t rimAlpha = swatch.fillAlpha > 0 ? 255 : 64;
            tile.picture.at(x, y) = platform::Pixel::of(swatch.color, rim ? rimAlpha : swatch.fillAlpha);
        }
    }
    return tile;
}

/// The whole tiles that hold a reach of so many pixels, less a small overhang.
int wholeTiles(int pixels) {
    // If a tile were 24 pixels, a reach of 36 would give (36 - 12 + 23) / 24 = 1 tile, and a reach
    // of 37 would give 2. The max turns a negative reach into no tiles.
    return std::max(pixels - kCroppedOverhang + kTile - 1, 0) / kTile * kTile;
}

MarkerTile croppedTile(const std::string& className, const Photo& photo, const Extent& box) {
    // A box from -12 to 12 both ways gives the origin 12, 12: the point lies 12 pixels right of
    // the picture's left edge and 12 above its bottom.
    return {className, photo.crop(box), platform::Point{-1.0 * box.left, 1.0 * box.bottom}};
}

// Samples single pixels without blending. The height follows the width, so 48 by 72 at width 24
// becomes 36 high, but a result lower than a tile is stretched up to kTile. The picture must not
// be zero pixels wide; cellTile tests for an empty extent first.
platform::Bitmap shrunk(const platform::Bitmap& picture, int width) {
    platform::Bitmap small(width, std::max(picture.height * width / picture.width, kTile));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < width; ++x) {
            small.at(x, y) = picture.at(x * picture.width / width, y * picture.height / small.height);
        }
    }
    return small;
}

/// The editor stands a picture on its cell's bottom-left corner. So that the marker is in the cell in which it is
/// painted, a small overhang to the sides or below is cut off, and a picture with a larger one is shrunk to fit.
MarkerTile cellTile(Studio& studio, const std::string& className, int originInCell = 0, int width = kTile) {
    const Photo photo = studio.photograph({.className = className, .width = kTile, .height = kTile});
    const Extent& drawn = photo.extent();
    const int corner = -originInCell;
    // The box may grow upwards without limit, since a picture standing on the cell's bottom edge
    // can rise above it without moving to another cell.
    const Extent box{corner, std::min(drawn.top, corner), corner + width, corner + kTile};
    MarkerTile tile = croppedTile(className, photo, box);
    // Nothing showed, so a plain square stands in to keep the marker visible in the editor. The
    // empty extent's top is large and positive, so the min above has already settled on the cell's
    // own corner.
    if (drawn.empty()) {
        tile.picture = swatchTile({className, kUnseenColor}).picture;
    } else if (std::max({box.left - drawn.left, drawn.right - box.right, drawn.bottom - box.bottom}) >=
               kCroppedOverhang) {
        // Only the picture is replaced. The origin still comes from the cell's box, so the
        // marker's point stays where it was in the cell.
        tile.picture = shrunk(photo.crop(drawn), width);
    }
    return tile;
}

MarkerTile blockTile(Studio& studio, const std::string& className) {
    const BlockTraits traits = blockTraitsOf(blockTypeOf(getBlockId(className).value()).value());
    const bool twoTilesWide = className.starts_with("ArcadeHor");
    MarkerTile tile = cellTile(studio, className, 0, twoTilesWide ? 2 * kTile : kTile);
    // cellTile has put the origin at the cell's top-left corner, 0 across and kTile up; mirrored,
    // the point lies one tile further right.
    if (traits.followsMirror) tile.mirroredOrigin = {kTile, kTile};
    return tile;
}

MarkerTile characterTile(Studio& studio, const std::string& className) {
    // The registration point of a character is the middle of its cell, so the box starts half a
    // tile to the left of it and ends half a tile below it.
    MarkerTile tile = cellTile(studio, className, kTile / 2);
    tile.turns = true;
    return tile;
}

MarkerTile triggerTile(Studio& studio, const std::string& className) {
    // Serves collisions and items alike: a class that is missing from the table is photographed
    // instead.
    const auto* swatch = std::ranges::find(kTriggerSwatches, className, &Swatch::className);
    return swatch != std::end(kTriggerSwatches) ? swatchTile(*swatch) : cellTile(studio, className);
}

MarkerTile decorationTile(Studio& studio, const std::string& className) {
    platform::Marker marker{.className = className, .width = kTile, .height = kTile};
    const Photo photo = studio.photograph(marker);
    // The waterfall takes its height from the marker, so its picture is one that may be stretched.
    if (className.starts_with("Waterfall")) return {className, photo.crop({0, 0, kTile, kTile})};

    const Extent& drawn = photo.extent();
    // The sides and the bottom grow by whole tiles, so that the picture's corner still falls on a
    // cell's corner, while the top follows the drawing exactly. The box covers at least the
    // marker's own cell, even when nothing was drawn.
    const Extent box{-wholeTiles(-drawn.left), std::min(drawn.top, 0), std::max(wholeTiles(drawn.right), kTile),
                     std::max(wholeTiles(drawn.bottom), kTile)};
    MarkerTile tile = croppedTile(className, photo, box);
    marker.flipX = marker.flipY = true;
    // Equal extents mean that mirroring leaves the drawing in place, and then no second origin is
    // stored.
    if (const Extent mirrored = studio.photograph(marker).extent(); mirrored != drawn) {
        // Flipping the picture swaps its clear margins, so the right margin is now on the left and
        // the top one below. With a box from 0 to 24, a drawing from 0 to 20 and a mirrored one
        // from -20 to 0, X is 24 - 20 + 20 = 24.
        tile.mirroredOrigin = {1.0 * box.right - drawn.right - mirrored.left,
                               1.0 * mirrored.bottom + drawn.top - box.top};
    }
    return tile;
}

/// The game stretches a piece to its marker's size, so the picture keeps its clear margins.
MarkerTile pieceTile(Studio& studio, const std::string& className) {
    const std::string textureName = findBackgroundPiece(className, 0).value().textureName;
    const platform::Texture& texture = TextureManager::sTextureAtlas.getTexture(textureName);
    const Extent frame{0, 0, toInt(texture.width), toInt(texture.height)};
    return {.className = className, .picture = studio.photograph({className}).crop(frame), .mirrors = true};
}

void addProperty(pugi::xml_node properties, const std::string& name, const char* type, const std::string& value) {
    pugi::xml_node property = properties.append_child("property");
    property.append_attribute("name") = name.c_str();
    property.append_attribute("type") = type;
    property.append_attribute("value") = value.c_str();
}

void addPoint(pugi::xml_node properties, const std::string& name, platform::Point point) {
    addProperty(properties, name + "X", "int", std::to_string(toInt(point.x)));
    addProperty(properties, name + "Y", "int", std::to_string(toInt(point.y)));
}

void addTile(pugi::xml_node tileset, int id, const MarkerTile& tile, const std::string& pictureFile) {
    pugi::xml_node node = tileset.append_child("tile");
    node.append_attribute("id") = id;
    node.append_attribute("type") = tile.className.c_str();

    // A swatch has no origins and no flags, so its node stays empty.
    const pugi::xml_node properties = node.append_child("properties");
    if (tile.origin) addPoint(properties, "origin", *tile.origin);
    if (tile.mirroredOrigin) addPoint(properties, "mirroredOrigin", *tile.mirroredOrigin);
    if (tile.mirrors) addProperty(properties, "mirrors", "bool", "true");
    if (tile.turns) addProperty(properties, "turns", "bool", "true");

    pugi::xml_node image = node.append_child("image");
    image.append_attribute("width") = tile.picture.width;
    image.append_attribute("height") = tile.picture.height;
    image.append_attribute("source") = pictureFile.c_str();
}

std::map<int, const MarkerTile*> assignIds(const std::vector<MarkerTile>& tiles, const std::string& earlierFile) {
    pugi::xml_document earlier;
    // The result is not needed: without an earlier file the document stays empty, and pugixml's
    // null nodes lead every lookup below to its default.
    earlier.load_file(earlierFile.c_str());
    const pugi::xml_node tileset = earlier.child("tileset");
    // The last tile has the highest id because writeTileSet goes through a map sorted by id. After
    // ids 0, 1 and 3 the next new class gets 4; with no tiles it is -1 + 1 = 0.
    int nextId = tileset.last_child().attribute("id").as_int(-1) + 1;
    std::map<int, const MarkerTile*> byId;
    for (const MarkerTile& tile : tiles) {
        const pugi::xml_node known = tileset.find_child_by_attribute("tile", "type", tile.className.c_str());
        // The map points into the caller's vector, which must outlive it and must not grow
        // meanwhile.
        byId[known ? known.attribute("id").as_int() : nextId++] = &tile;
    }
    return byId;
}

}  // namespace

std::vector<MarkerTile> makeMarkerTiles() {
    Studio studio;
    std::vector<MarkerTile> tiles{cellTile(studio, "HeroScript")};
    // The order of these calls matters to classes that are new to the tileset, as they take their
    // ids in this order.
    const auto add = [&](const std::vector<std::string>& classes, auto makeTile) {
        for (const std::string& className : classes) tiles.push_back(makeTile(studio, className));
    };
    for (const Swatch& swatch : kFrameSwatches) tiles.push_back(swatchTile(swatch));
    add(markerClassesOf(MarkerFamily::kCollisions), triggerTile);
    add(markerClassesOf(MarkerFamily::kItems), triggerTile);
    add(blockMarkerClasses(), blockTile);
    add(markerClassesOf(MarkerFamily::kVillagers), characterTile);
    add(markerClassesOf(MarkerFamily::kEnemies), characterTile);
    add(markerClassesOf(MarkerFamily::kDecorations), decorationTile);
    add(backgroundPieceClasses(), pieceTile);
    return tiles;
}

void writeTileSet(const std::vector<MarkerTile>& tiles, const std::string& mapsFolder) {
    const std::filesystem::path folder = mapsFolder;
    const std::string file = folder / "markers.tsx";
    std::filesystem::create_directories(folder / "markers");

    pugi::xml_document document;
    pugi::xml_node tileset = document.append_child("tileset");
    tileset.append_attribute("version") = "1.8";
    tileset.append_attribute("name") = "markers";
    tileset.append_attribute("tilewidth") = kTile;
    tileset.append_attribute("tileheight") = kTile;
    tileset.append_attribute("tilecount") = tiles.size();
    tileset.append_attribute("columns") = 0;
    // assignIds must read the earlier file before save_file below overwrites it, or the ids would
    // be lost.
    for (const auto& [id, tile] : assignIds(tiles, file)) {
        const std::string pictureFile = "markers/" + tile->className + ".png";
        tile->picture.savePng(folder / pictureFile);
        addTile(tileset, id, *tile, pictureFile);
    }
    if (!document.save_file(file.c_str(), " ")) throw std::runtime_error(file + ": cannot be written");
}
