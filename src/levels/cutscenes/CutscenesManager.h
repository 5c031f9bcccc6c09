#pragma once

#include <memory>
#include <vector>

#include "levels/cutscenes/Cutscene.h"

/// Runs a level's cutscenes and frees those that have ended.
class CutscenesManager {
public:
    void add(std::unique_ptr<Cutscene> cutscene);
    void update();
    /// The first running cutscene, or null.
    Cutscene* getCurrentCutscene() const;

private:
    std::vector<std::unique_ptr<Cutscene>> cutscenes;
};
