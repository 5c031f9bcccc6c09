#include "levels/cutscenes/CutscenesManager.h"

void CutscenesManager::add(std::unique_ptr<Cutscene> cutscene) {
    cutscenes.push_back(std::move(cutscene));
}

void CutscenesManager::update() {
    // A cutscene that another one starts has its first update in the next frame.
    for (std::size_t i = 0, count = cutscenes.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        cutscenes[i]->update();
    }
    std::erase_if(cutscenes, [](const auto& cutscene) { return cutscene->dead; });
}

Cutscene* CutscenesManager::getCurrentCutscene() const {
    return cutscenes.empty() ? nullptr : cutscenes.front().get();
}
