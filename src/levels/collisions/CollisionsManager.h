#pragma once

#include <memory>
#include <vector>

#include "levels/collisions/BlocksByTile.h"

class Collision;
class Level;
class ScreenCamera;

/// Owns the trigger tiles and areas of one attempt, and decides when the level is won.
class CollisionsManager {
public:
    explicit CollisionsManager(Level& owner);
    ~CollisionsManager();

    /// Builds the triggers of the map. The blocks must exist already: key plates look for their door.
    void init();
    void postInit();
    void update();
    void postUpdate();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Drops a rock on the tile whose top-left corner is (x, y), after `delay` frames.
    void createFallingRock(double x, double y, int delay);

    /// Repairs the water and ice marks that a block has overwritten or cleared.
    void updateWaterValues();

    /// In map order; the slot of a destroyed trigger stays empty.
    std::vector<std::unique_ptr<Collision>> collisions;
    /// Where the blocks stand during this frame's `update`.
    BlocksByTile blocksByTile;
    /// Food blocks found on blankets in this frame.
    int FOODS_ON_CLOTH = 0;
    /// Key plates in the level; the lock door needs them all pressed.
    int KEY_AMOUNTS = 0;

private:
    void pairTeleports();

    Level& level;
};
