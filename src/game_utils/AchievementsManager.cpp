/*
 * Unlocks the achievement that belongs to an id, and silently drops calls that do not qualify.
 */
#include "game_utils/AchievementsManager.h"

#include "Utils.h"
#include "game_utils/ServiceIds.h"
#include "platform/runtime/Runtime.h"

void AchievementsManager::SubmitAchievement(int id, double percentage) {
    platform::GameServices& services = Utils::runtime->gameServices;
    if (percentage < 100 || !services.isSupported() || id < 1 || id > std::ssize(kAchievements)) return;
    // Ids count from 1, so id 1 reads entry 0.
    services.unlockAchievement(kAchievements[id - 1].id);
}
