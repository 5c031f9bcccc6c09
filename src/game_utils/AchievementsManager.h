#pragma once

/// Reports achievements to the game services: one for each hero skin but the starting one.
class AchievementsManager {
public:
    /// `id` is the skin. Only a full 100 per cent counts, and nobody waits for an answer.
    static void SubmitAchievement(int id, double percentage = 100);
};
