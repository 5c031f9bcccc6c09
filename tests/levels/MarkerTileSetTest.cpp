/*
 * Checks that the tile set used for painting markers agrees with the code that reads them. Each
 * class name known to the code is looked up in markers.tsx, painted on a map of one cell and
 * parsed like a real map. The resulting marker is then given to a level or to the classifier of
 * its family. A class that the tile set lacks fails by an exception from painted(), which names
 * it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>

#include "levels/backgrounds/BackgroundPieces.h"
#include "levels/scripts/BlockMarkers.h"
#include "levels/scripts/MarkerClassifiers.h"
#include "playtest/LevelCommands.h"
#include "support/Board.h"

namespace {

// TMX keeps a tile's flips in the top bits of its number. The highest bit mirrors it, and together
// with the diagonal bit, 0x2000'0000, that makes a quarter turn to the right.
constexpr unsigned kMirrored = 0x8000'0000;
constexpr unsigned kQuarterTurnRight = 0xA000'0000;

/// The marker that a class's tile gives when it is painted on column 6, row 7.
platform::Marker painted(const std::string& className, unsigned flips = 0) {
    // Loaded at the first call and shared by all later ones. If the file cannot be read, the
    // document stays empty and the lookup below throws.
    static const pugi::xml_document document = [] {
        pugi::xml_document loaded;
        loaded.load_file(platform::assetPath("maps/markers.tsx").c_str());
        return loaded;
    }();
    const pugi::xml_node tile = document.child("tileset").find_child_by_attribute("type", className.c_str());
    if (!tile) throw std::runtime_error("markers.tsx lacks " + className + "; run the markers tool");
    // The layer is one cell, moved by 6 * 24 = 144 and 7 * 24 = 168 pixels. The tile set starts at
    // 1, so a tile's number is its id plus 1, and the flips are set in the high bits above it.
    const std::string map = R"(<map><tileset firstgid="1" source="../maps/markers.tsx"/>
        <layer width="1" height="1" offsetx="144" offsety="168"><data encoding="csv">)" +
                            std::to_string((tile.attribute("id").as_uint() + 1) | flips) + "</data></layer></map>";
    return platform::MapFile::parse(map, "painted").markers.at(0);
}

TEST(MarkerTileSet, EveryBlockStandsInTheCellInWhichItIsPainted) {
    Board board{"@"};
    std::set<int> ids;
    for (const std::string& className : blockMarkerClasses()) {
        // value() throws for a class without an id. The set holds a shared id only once, so two
        // classes with the same id would make the count below too small.
        ids.insert(getBlockId(className).value());
        for (const unsigned flips : {0U, kMirrored}) {
            // One board serves all classes; the level is entered again for each marker, so no
            // block is left over from the last one.
            enterLevel(board, 1, 4, Board::mapOf({"@"}, {.markers = {painted(className, flips)}}));
            EXPECT_NE(board.blockAt(6, 7), nullptr) << className;
        }
    }
    EXPECT_EQ(ids.size(), 205U);
    EXPECT_EQ(*ids.rbegin(), 208);
}

TEST(MarkerTileSet, CharactersAndTriggersAreInTheirCellHoweverTheyAreTurned) {
    const std::pair<MarkerFamily, decltype(&CheckNPCsScripts)> families[] = {
        {MarkerFamily::kEnemies, CheckEnemiesScripts},
        {MarkerFamily::kVillagers, CheckNPCsScripts},
        {MarkerFamily::kCollisions, CheckCollisionsScripts},
        {MarkerFamily::kItems, CheckItemsScripts},
    };
    for (const auto& [family, classify] : families) {
        for (const std::string& className : markerClassesOf(family)) {
            std::vector<GenericScript> records;
            for (const unsigned flips : {0U, kMirrored, kQuarterTurnRight})
                classify(painted(className, flips), records);
            // One record for each way of turning. A classifier that does not know the class adds
            // none, and the test stops here.
            ASSERT_EQ(records.size(), 3U);
            for (const GenericScript& record : records) {
                // Turning moves a tile's corners about, yet the record must still name the upper
                // left corner of the cell.
                EXPECT_EQ((platform::Point{record.x, record.y}), (platform::Point{144, 168})) << className;
            }
        }
    }
}

TEST(MarkerTileSet, HoldsEveryOrnamentAndBackdropPiece) {
    for (const auto& classes : {markerClassesOf(MarkerFamily::kDecorations), backgroundPieceClasses()}) {
        // The lookup in painted() is the real test here, as it throws when a piece is missing.
        for (const std::string& className : classes) EXPECT_EQ(painted(className).className, className);
    }
}

}  // namespace
