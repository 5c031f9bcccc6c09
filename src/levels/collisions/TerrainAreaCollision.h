#pragma once

#include "levels/LevelData.h"
#include "levels/collisions/Collision.h"

/// Water or ice. It only marks its tiles: the backdrop draws it, and whoever walks there reads the mark.
class TerrainAreaCollision final : public Collision {
public:
    /// Each kind is the special value that it stamps.
    enum Kind { WaterAreaCollision = LevelData::SPECIAL_WATER, IceAreaCollision = LevelData::SPECIAL_ICE };

    TerrainAreaCollision(Level& owner, const platform::Rect& ground, Kind terrain);

    void updateValues() override;

private:
    Kind kind;
};
