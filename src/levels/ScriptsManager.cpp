#include "levels/ScriptsManager.h"

#include <algorithm>

#include "Utils.h"
#include "entities/Entity.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlockTable.h"
#include "levels/decorations/DecorationsManager.h"
#include "levels/scripts/BlockMarkers.h"
#include "levels/scripts/MarkerClassifiers.h"

namespace {

// A picture and the object that shows it cost up to about 16 KB, so no map may take more than a few hundred MB. As many
// as a map may have markers: the largest map of the game makes about a thousand.
constexpr std::size_t kMostPictures = 20'000;

constexpr std::string_view kHero = "HeroScript";
constexpr std::string_view kStart = "LevelStartScript";
constexpr std::string_view kEnd = "LevelEndScript";
constexpr std::string_view kInnerArea = "CameraInnerArea";
constexpr std::string_view kOuterArea = "CameraOuterArea";

double rounded(double value) {
    return roundHalfUp(value);
}

platform::Rect areaOf(const platform::Marker& marker) {
    return {rounded(marker.x), rounded(marker.y), rounded(marker.width), rounded(marker.height)};
}

/// Of several markers of a kind, the last one counts.
const platform::Marker& requireMarker(const platform::MapFile& map, std::string_view className, const char* role) {
    const auto marker =
        std::ranges::find(map.markers.rbegin(), map.markers.rend(), className, &platform::Marker::className);
    if (marker == map.markers.rend()) {
        throw platform::MapError(map.source, "no " + std::string(role) + " marker (" + std::string(className) + ")");
    }
    return *marker;
}

bool placesFood(const platform::Marker& marker) {
    const std::optional<int> id = getBlockId(marker.className);
    const std::optional<BlockType> type = id ? blockTypeOf(*id) : std::nullopt;
    return type && type->kind == BlockKind::FoodBlock;
}

/// Most markers make one picture, but a waterfall makes one for every tile of its height.
std::size_t picturesOf(const platform::MapFile& map) {
    std::vector<GenericScript> decorations;
    for (const platform::Marker& marker : map.markers) CheckDecorationsScripts(marker, decorations);
    std::size_t pictures = map.markers.size() - decorations.size();
    for (const GenericScript& record : decorations) pictures += DecorationsManager::picturesOf(record);
    return pictures;
}

}  // namespace

void ScriptsManager::checkPlayable(const platform::MapFile& map) {
    if (const std::size_t pictures = picturesOf(map); pictures > kMostPictures) {
        throw platform::MapError(map.source, "the map is too large: it would make " + std::to_string(pictures) +
                                                 " pictures, at most " + std::to_string(kMostPictures));
    }
    requireMarker(map, kHero, "hero");
    // With nothing to bring to the blankets, a level would count as won before the player could move.
    if (std::ranges::none_of(map.markers, placesFood)) {
        throw platform::MapError(map.source, "no food marker (FoodBlockScript)");
    }
    const platform::Marker& start = requireMarker(map, kStart, "start");
    const platform::Marker& end = requireMarker(map, kEnd, "end");
    if (end.x < start.x || end.y < start.y) {
        throw platform::MapError(map.source, "the end marker lies before the start marker");
    }
}

void ScriptsManager::init() {
    for (const platform::Marker& marker : level_.levelMap.markers) {
        CheckCollisionsScripts(marker, levelCollisions);
        CheckNPCsScripts(marker, levelNPCs);
        CheckDecorationsScripts(marker, levelDecorations);
        CheckItemsScripts(marker, levelItems);
        CheckBlocksScripts(marker, levelBlocks);
        CheckEnemiesScripts(marker, levelEnemies);
        readFrameMarker(marker);
    }
}

void ScriptsManager::readFrameMarker(const platform::Marker& marker) {
    LevelData& data = *level_.levelData;
    if (marker.className == kHero) {
        heroStartPositions.push_back({rounded(marker.x), rounded(marker.y)});
    } else if (marker.className == kInnerArea) {
        data.INNER_AREA = areaOf(marker);
    } else if (marker.className == kOuterArea) {
        data.OUTER_AREA = areaOf(marker);
    } else if (marker.className == kStart) {
        data.START_X = roundHalfUp(marker.x);
        data.START_Y = roundHalfUp(marker.y);
    } else if (marker.className == kEnd) {
        // The marker stands on the last tile; the level ends at that tile's far corner.
        data.END_X = roundHalfUp(marker.x + Utils::TILE_WIDTH);
        data.END_Y = roundHalfUp(marker.y + Utils::TILE_HEIGHT);
    }
}

platform::Point ScriptsManager::getStartPosition(int direction) const {
    const Entity::Step step = Entity::stepOf(direction);
    return std::ranges::max(heroStartPositions, {},
                            [&](platform::Point point) { return step.x * point.x + step.y * point.y; });
}
