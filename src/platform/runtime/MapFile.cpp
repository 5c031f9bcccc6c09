/*
 * Turns TMX text into a flat list of markers, with layers as ranges in it. `load` reads the file
 * and hands it to `parse`, which parses the XML and lets a `MapReader` fill the `MapFile`. The
 * reader checks the map's kind, then takes the properties, the tilesets and at last the layers,
 * since tile ids can be resolved only once the tilesets are known. Tile cells and objects both end
 * in `add`, which holds the limits on count and range. Whatever the reader refuses is thrown as a
 * `MapError` that names the source.
 */
#include "platform/runtime/MapFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

#include "platform/runtime/Files.h"
#include "platform/runtime/TileSet.h"

namespace platform {
namespace {

// Far beyond any real map, yet small enough that nothing built from a map can exhaust memory or time.
constexpr std::size_t kMaxFileBytes = 8 << 20;
constexpr std::size_t kMaxMarkers = 20'000;
constexpr std::size_t kMaxTileSets = 16;
constexpr int kMaxPixels = 16'384;
constexpr int kMaxGroupDepth = 32;

constexpr const char* kSharedTileSet = "markers.tsx";

// The editor keeps a tile's flips in the top bits of its id.
constexpr std::uint32_t kFlipX = 0x8000'0000;
constexpr std::uint32_t kFlipY = 0x4000'0000;
constexpr std::uint32_t kFlipDiagonally = 0x2000'0000;
// Leaves out the top four bits: 0x80000005 is tile 5 with `kFlipX` set. The bit 0x10000000 is
// dropped without effect.
constexpr std::uint32_t kTileIdMask = 0x0FFF'FFFF;

std::string mapAssetPath(std::string_view file) {
    return assetPath("maps/" + std::string(file));
}

std::string readMapText(const std::string& path) {
    try {
        return readFile(path, kMaxFileBytes);
    } catch (const std::runtime_error& error) {
        // The message already names the file, so it is passed on as it is. This also catches
        // `std::system_error`, which derives from `std::runtime_error`.
        throw MapError(error.what());
    }
}

pugi::xml_document parseXml(std::string_view text, const std::string& source) {
    pugi::xml_document document;
    // `load_buffer` copies the text, so the document does not depend on `text` afterwards.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw MapError(source, std::string("malformed XML: ") + result.description());
    return document;
}

/// Read once: it ships with the game, every map refers to it, and it has a thousand tiles.
std::shared_ptr<const TileSet> sharedTileSet() {
    // If loading throws, the static stays uninitialized and the next call tries again.
    static const auto tiles = [] {
        const std::string path = mapAssetPath(kSharedTileSet);
        return std::make_shared<const TileSet>(readTileSet(parseXml(readMapText(path), path).child("tileset")));
    }();
    return tiles;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives `npos`, so the whole text is removed; below,
    // `npos` + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Fills a `MapFile` from the root element of a TMX document.
class MapReader {
public:
    explicit MapReader(MapFile& map) : map_(map) {}

    void read(const pugi::xml_node& root) {
        checkKind(root);
        for (const pugi::xml_node& property : root.child("properties").children("property")) {
            // A property without a `value` attribute keeps its value as the element's text, as the
            // editor does for several lines. Of two with the same name, the later wins.
            map_.properties[property.attribute("name").as_string()] =
                property.attribute("value").as_string(property.child_value());
        }
        for (const pugi::xml_node& tileset : root.children("tileset")) addTileSet(tileset);
        readLayers(root, {}, 0);
    }

private:
    // Being `[[noreturn]]`, it may end a function that has to return a value, as in `tileMarker`.
    [[noreturn]] void fail(const std::string& reason) const { throw MapError(map_.source, reason); }

    template <typename Number>
    Number parseNumber(std::string_view text, const char* what) const {
        text = trimmed(text);
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be the number, so "12px" and an empty text fail, as does a minus
        // sign for an unsigned type. `from_chars` accepts "inf" and "nan", which `isfinite` then
        // refuses.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
            fail(std::string("malformed number in ") + what);
        }
        return value;
    }

    // The fallback is for a missing attribute; one that is present but empty is an error.
    double number(const pugi::xml_node& node, const char* name, double otherwise = 0) const {
        const pugi::xml_attribute attribute = node.attribute(name);
        return attribute ? parseNumber<double>(attribute.value(), name) : otherwise;
    }

    void checkKind(const pugi::xml_node& root) const {
        if (!root) fail("not a TMX map");
        if (std::string_view(root.attribute("orientation").as_string("orthogonal")) != "orthogonal") {
            fail("only orthogonal maps are read");
        }
        if (root.attribute("infinite").as_bool()) fail("infinite maps are not read");
        for (const char* side : {"tilewidth", "tileheight"}) {
            // A missing tile size passes, as it falls back to the expected one.
            if (number(root, side, kMapTileSize) != kMapTileSize) fail("tiles must be 24 by 24 pixels");
        }
        for (const char* side : {"width", "height"}) {
            // With 24-pixel tiles, 682 columns make 16,368 pixels and pass; 683 make 16,392 and
            // fail.
            if (number(root, side) * kMapTileSize > kMaxPixels) fail("the map is too large");
        }
    }

    /// A map may lie anywhere, so the shared tileset is always the game's own, whatever path leads to it.
    void addTileSet(const pugi::xml_node& node) {
        if (tileSets_.size() == kMaxTileSets) fail("too many tilesets");
        const auto firstId = parseNumber<std::uint32_t>(node.attribute("firstgid").as_string("1"), "firstgid");
        if (tileSets_.contains(firstId)) fail("two tilesets start at the same tile id");
        const std::filesystem::path source = node.attribute("source").as_string();
        if (source.empty()) {
            tileSets_[firstId] = std::make_shared<const TileSet>(readTileSet(node));
        } else if (source.filename() == kSharedTileSet) {
            // Only the file name is compared, and the path in the map is not opened.
            tileSets_[firstId] = sharedTileSet();
        } else {
            fail("unknown tileset " + source.string());
        }
    }

    // Flattens groups: their offsets add up on the way down, and the layers inside are listed in
    // document order without the group itself. The root is depth 0, so 32 nested groups pass and a
    // 33rd fails.
    void readLayers(const pugi::xml_node& parent, Point parentOffset, int depth) {
        if (depth > kMaxGroupDepth) fail("groups are nested too deeply");
        for (const pugi::xml_node& node : parent.children()) {
            const std::string_view kind = node.name();
            const Point offset{parentOffset.x + number(node, "offsetx"), parentOffset.y + number(node, "offsety")};
            if (kind == "group") readLayers(node, offset, depth + 1);
            if (kind != "layer" && kind != "objectgroup") continue;

            // A layer's markers are appended without a gap, which lets `markersOf` take them as
            // one range. If 10 markers exist and the layer adds 3, it is stored as first 10, count
            // 3. An empty layer is listed too, with count 0.
            const std::size_t first = map_.markers.size();
            if (kind == "layer") readCells(node, offset);
            for (const pugi::xml_node& object : node.children("object")) readObject(object, offset);
            map_.layers.push_back({node.attribute("name").as_string(), first, map_.markers.size() - first});
        }
    }

    void readCells(const pugi::xml_node& layer, Point offset) {
        const pugi::xml_node data = layer.child("data");
        const std::string encoding = data.attribute("encoding").as_string("xml");
        if (encoding != "csv") fail("tile layers must be saved in the CSV encoding, not " + encoding);
        // Sixteen unsigned bits refuse negative and huge sizes. The loop below also stops with an
        // error once the text runs out, so the length of the text bounds the cells it reads.
        const auto columns = parseNumber<std::uint16_t>(layer.attribute("width").value(), "a layer's width");
        const auto rows = parseNumber<std::uint16_t>(layer.attribute("height").value(), "a layer's height");

        std::string_view cells = trimmed(data.child_value());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (cells.empty()) fail("a tile layer has too few cells");
                const std::string_view cell = cells.substr(0, cells.find(','));
                // Skips the cell and its comma; the last cell has no comma, hence the `min`. Line
                // breaks between rows stay in the next cell, where `parseNumber` trims them.
                cells.remove_prefix(std::min(cell.size() + 1, cells.size()));
                const auto id = parseNumber<std::uint32_t>(cell, "a tile layer");
                // Id 0 is an empty cell.
                if ((id & kTileIdMask) == 0) continue;
                // A tile is placed by its bottom left corner, hence `row + 1`: column 2 of row 0
                // lies at x 48, y 24 before the offset.
                const Point bottomLeft{offset.x + column * kMapTileSize, offset.y + (row + 1) * kMapTileSize};
                add(tileMarker(id, {.bottomLeft = bottomLeft}));
            }
        }
        if (!cells.empty()) fail("a tile layer has too many cells");
    }

    void readObject(const pugi::xml_node& object, Point offset) {
        if (object.attribute("template")) fail("object templates are not read");
        Marker marker{.className = readClassName(object),
                      .x = offset.x + number(object, "x"),
                      .y = offset.y + number(object, "y"),
                      .width = number(object, "width"),
                      .height = number(object, "height"),
                      .rotation = normalizedRotation(number(object, "rotation")),
                      .flipX = findProperty(object, "flipX").attribute("value").as_bool(),
                      .flipY = findProperty(object, "flipY").attribute("value").as_bool()};
        // With a `gid` the object shows a tile, and the marker built above is replaced whole. Just
        // its position, size and rotation go into the new one; its class and flips come from the
        // tile's side.
        if (const pugi::xml_attribute id = object.attribute("gid")) {
            marker = tileMarker(parseNumber<std::uint32_t>(id.value(), "gid"),
                                {{marker.x, marker.y}, marker.width, marker.height, marker.rotation});
        }
        // Set last, because the replacement above would discard it.
        marker.name = object.attribute("name").as_string();
        add(std::move(marker));
    }

    Marker tileMarker(std::uint32_t idAndFlips, TilePlacement placement) const {
        placement.flipX = (idAndFlips & kFlipX) != 0;
        placement.flipY = (idAndFlips & kFlipY) != 0;
        placement.flipDiagonally = (idAndFlips & kFlipDiagonally) != 0;
        const std::uint32_t id = idAndFlips & kTileIdMask;
        // The tileset that owns an id is the last one that starts at or before it. With tilesets
        // at 1 and 1001, id 1005 finds the second and becomes its tile 4. An id below the first
        // start, or in a gap, falls through to the error.
        if (const auto after = tileSets_.upper_bound(id); after != tileSets_.begin()) {
            const auto& [firstId, tiles] = *std::prev(after);
            if (const auto tile = tiles->find(id - firstId); tile != tiles->end())
                return tile->second.markerAt(placement);
        }
        fail("tile " + std::to_string(id) + " is in no tileset");
    }

    void add(Marker marker) {
        if (map_.markers.size() == kMaxMarkers) fail("the map is too large: too many markers");
        for (const double pixels : {marker.x, marker.y, marker.width, marker.height}) {
            // Written as a negated `<=` so that NaN fails too. Each number read is finite, but
            // sums of offsets can still overflow.
            if (!(std::abs(pixels) <= kMaxPixels))
                fail("the map is too large: " + marker.className + " is out of range");
        }
        map_.markers.push_back(std::move(marker));
    }

    MapFile& map_;
    std::map<std::uint32_t, std::shared_ptr<const TileSet>> tileSets_;  ///< By the id of their first tile.
};

}  // namespace

MapFile MapFile::load(const std::string& path) {
    return parse(readMapText(path), path);
}

MapFile MapFile::loadAsset(std::string_view name) {
    return load(mapAssetPath(name) + ".tmx");
}

MapFile MapFile::parse(std::string_view text, const std::string& source) {
    // The source is set before reading, since `fail` puts it in its messages.
    MapFile map{.source = source};
    // The temporary document lives until this statement ends, so the node stays valid throughout
    // `read`. Without a `map` element the node is null, and `checkKind` reports it.
    MapReader(map).read(parseXml(text, source).child("map"));
    return map;
}

}  // namespace platform
