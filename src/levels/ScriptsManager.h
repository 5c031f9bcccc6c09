#pragma once

#include <vector>

#include "levels/GenericScript.h"
#include "platform/Geometry.h"

class Level;

namespace platform {
struct MapFile;
struct Marker;
}  // namespace platform

/// Turns the markers of the level's map into the records from which the managers build their objects, and gives
/// `LevelData` the level's extents and camera areas. Every list keeps the map's order.
class ScriptsManager {
public:
    explicit ScriptsManager(Level& level) : level_(level) {}

    /// Throws `platform::MapError` unless a level can be built on the map.
    static void checkPlayable(const platform::MapFile& map);

    void init();
    /// The hero start point that lies furthest in a direction of `Entity`.
    platform::Point getStartPosition(int direction) const;

    std::vector<platform::Point> heroStartPositions;
    std::vector<GenericScript> levelBlocks;
    std::vector<GenericScript> levelCollisions;
    std::vector<GenericScript> levelNPCs;
    std::vector<GenericScript> levelDecorations;
    std::vector<GenericScript> levelItems;
    std::vector<GenericScript> levelEnemies;

private:
    void readFrameMarker(const platform::Marker& marker);

    Level& level_;
};
