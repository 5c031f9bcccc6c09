/*
 * Passes set-up, updates and camera positions on to a single `TestBackground`.
 */
#include "levels/backgrounds/BackgroundsManager.h"

#include "levels/backgrounds/TestBackground.h"

BackgroundsManager::BackgroundsManager(Level& owner) : background(std::make_unique<TestBackground>(owner)) {}

// Defined here because `unique_ptr` needs the complete `Background` to delete it.
BackgroundsManager::~BackgroundsManager() = default;

void BackgroundsManager::init() {
    background->init();
}

void BackgroundsManager::update() {
    background->update();
}

void BackgroundsManager::updateScreenPositions(const ScreenCamera& camera) {
    background->updateScreenPosition(camera);
}
