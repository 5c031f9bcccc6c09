#include "platform/runtime/MapFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kTiles = R"(
<tileset firstgid="1">
 <tile id="0" type="Floor"><image width="48" height="30"/><properties>
  <property name="mirrors" value="true"/></properties></tile>
 <tile id="1" type="Wall"><image width="24" height="40"/><properties>
  <property name="originY" value="24"/><property name="mirroredOriginX" value="24"/></properties></tile>
 <tile id="2" class="Ghost"><image width="24" height="32"/><properties>
  <property name="originX" value="12"/><property name="originY" value="12"/>
  <property name="turns" value="true"/></properties></tile>
</tileset>)";

MapFile parseBody(const std::string& body) {
    return MapFile::parse("<map>" + std::string(kTiles) + body + "</map>", "test.tmx");
}

std::vector<std::string> describe(std::span<const Marker> markers) {
    std::vector<std::string> lines;
    for (const Marker& marker : markers) {
        std::ostringstream line;
        line << marker.className << (marker.name.empty() ? "" : ":") << marker.name << ' ' << marker.x << ','
             << marker.y;
        if (marker.rotation != 0) line << " turned " << marker.rotation;
        line << (marker.flipX ? " flipX" : "") << (marker.flipY ? " flipY" : "");
        lines.push_back(line.str());
    }
    return lines;
}

TEST(MapFile, ReadsPlainObjectsAsTheyStand) {
    const MapFile map = parseBody(R"(
        <properties><property name="solution" value="uur"/></properties>
        <objectgroup>
         <object type="Area" name="pond_2" x="10.5" y="-3" width="47.95" height="24" rotation="270"/>
         <object class="Fog" x="1" y="2" rotation="-180"><properties>
          <property name="flipX" type="bool" value="false"/><property name="flipY" type="bool" value="true"/>
         </properties></object>
        </objectgroup>)");
    EXPECT_THAT(describe(map.markers), ElementsAre("Area:pond_2 10.5,-3 turned -90", "Fog 1,2 turned 180 flipY"));
    EXPECT_EQ(map.markers[0].width, 47.95);
    EXPECT_EQ(map.properties.at("solution"), "uur");
}

TEST(MapFile, ReadsLayersInDocumentOrderAndCellsRowByRow) {
    const MapFile map = parseBody(R"(
        <objectgroup name="first"><object type="A"/></objectgroup>
        <group offsetx="100">
         <layer name="second" width="2" height="2" offsety="5"><data encoding="csv">
          0,2,
          3,0
         </data></layer>
        </group>
        <objectgroup name="third" visible="0"><object type="B"/></objectgroup>)");
    EXPECT_THAT(describe(map.markers), ElementsAre("A 0,0", "Wall 124,5", "Ghost 112,41", "B 0,0"));
    ASSERT_EQ(map.layers.size(), 3U);
    EXPECT_EQ(map.layers[1].name, "second");
    EXPECT_EQ(map.markersOf(map.layers[1]).size(), 2U);
}

TEST(MapFile, PutsTilesWhereTheEditorShowsThem) {
    constexpr unsigned kX = 0x8000'0000, kY = 0x4000'0000, kDiagonal = 0x2000'0000;
    const std::pair<unsigned, std::string> cells[] = {
        {1, "Floor 0,-6"},
        {1 | kX | kY, "Floor 48,24 flipX flipY"},
        {2 | kX, "Wall 24,0 flipX"},
        {2 | kY, "Wall 0,0 flipY"},
        {3 | kX, "Ghost 12,12 flipX"},
        {3 | kDiagonal | kX, "Ghost 12,12 turned 90"},
        {3 | kX | kY, "Ghost 12,12 turned 180"},
        {3 | kDiagonal | kY, "Ghost 12,12 turned -90"},
    };
    for (const auto& [id, expected] : cells) {
        const std::string layer = R"(<layer width="1" height="1"><data encoding="csv">)" + std::to_string(id);
        EXPECT_THAT(describe(parseBody(layer + "</data></layer>").markers), ElementsAre(expected));
    }

    const MapFile objects = parseBody(R"(<objectgroup>
        <object gid="1" x="48" y="96" width="96" height="72"/>
        <object gid="2" name="wall_1" x="48" y="96" width="24" height="40"/>
        <object gid="3" x="48" y="96" rotation="90"/></objectgroup>)");
    EXPECT_THAT(describe(objects.markers), ElementsAre("Floor 48,24", "Wall:wall_1 48,72", "Ghost 60,108 turned 90"));
    EXPECT_EQ(objects.markers[0].width, 96);
}

TEST(MapFile, ABadMapIsRefusedWithItsNameAndTheReason) {
    const auto layer = [](const std::string& data) {
        return R"(<map><layer width="2" height="1">)" + data + "</layer></map>";
    };
    const auto object = [](const std::string& with) {
        return "<map><objectgroup><object " + with + "/></objectgroup></map>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"<map><objectgroup>", "malformed XML"},
        {"<html/>", "not a TMX map"},
        {R"(<map infinite="1"/>)", "infinite"},
        {R"(<map orientation="isometric"/>)", "orthogonal"},
        {R"(<map tilewidth="16"/>)", "24"},
        {R"(<map width="2000000000"/>)", "too large"},
        {R"(<map><tileset firstgid="1" source="other.tsx"/></map>)", "other.tsx"},
        {layer(R"(<data encoding="base64">AAAA</data>)"), "base64"},
        {layer(R"(<data encoding="csv">0</data>)"), "too few"},
        {layer(R"(<data encoding="csv">0,0,0</data>)"), "too many"},
        {layer(R"(<data encoding="csv">0,7</data>)"), "tile 7"},
        {object(R"(x="1e300")"), "too large"},
        {object(R"(x="nan")"), "malformed number"},
        {object(R"(y="12px")"), "malformed number"},
    };
    for (const auto& [text, reason] : cases) {
        const auto parse = [&text = text] { MapFile::parse(text, "bad.tmx"); };
        EXPECT_THAT(parse, ThrowsMessage<MapError>(AllOf(HasSubstr("bad.tmx"), HasSubstr(reason)))) << text;
    }
    EXPECT_THAT([] { MapFile::load("nowhere.tmx"); }, ThrowsMessage<MapError>(HasSubstr("nowhere.tmx")));
}

}  // namespace
}  // namespace platform
