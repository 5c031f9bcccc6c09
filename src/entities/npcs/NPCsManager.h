#pragma once

#include <memory>
#include <vector>

#include "entities/npcs/NPC.h"

/// Builds the map's villagers and runs them. They stand still while the level is frozen.
class NPCsManager {
public:
    explicit NPCsManager(Level& owner);

    void init();
    void update();
    void updateScreenPositions(const ScreenCamera& camera);
    void setShopWelcome();

    /// In the map's order. Villagers last as long as the level, so no entry is null.
    std::vector<std::unique_ptr<NPC>> npcs;

private:
    Level& level;
};
