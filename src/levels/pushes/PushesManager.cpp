/*
 * Steps each push in progress and routes an entity's calls to the push that it drives.
 */
#include "levels/pushes/PushesManager.h"

#include <algorithm>

#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"

void PushesManager::update() {
    for (Push& push : pushes) push.update();
    // Ending a push only marks it dead; it is removed here, once the walk over the list is done.
    pushes.remove_if([](const Push& push) { return push.dead; });
}

void PushesManager::createPush(Entity& entity) {
    // Without a block in front, no push begins.
    if (Block* lead = level.blocksManager->getBlockInFrontOf(entity)) pushes.emplace_back(level, entity, *lead);
}

void PushesManager::endPush(const Entity& entity) {
    for (Push& push : pushes) {
        if (push.isDrivenBy(entity)) push.endPush();
    }
}

void PushesManager::highlightPush(const Entity& entity) {
    for (Push& push : pushes) {
        if (push.isDrivenBy(entity)) push.highlightPush();
    }
}

bool PushesManager::isPushPushable(const Entity& entity) const {
    return std::ranges::all_of(pushes, [&](const Push& push) { return !push.isDrivenBy(entity) || push.isPushable(); });
}
