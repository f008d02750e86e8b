/*
 * Looks an achievement up in the platform's list and asks PlayGamesScript to unlock it only if it
 * is listed and not completed. The static CheckAndUnlock forwards to the live manager, and the
 * decision is made in the callback that receives the list.
 */
#include "game/services/AchievementManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/PlayGamesScript.h"
#include "services/GameServices.h"

namespace game {

// Each call asks the platform afresh: answers are never merged or kept.
void AchievementManager::CheckAndUnlockAchievement(const std::string& achievementId) {
    // The id is captured by value, since the caller's string may be gone when the list arrives.
    services::Games().LoadAchievements(
        [achievementId](std::vector<services::AchievementEntry> list) {
            auto entry = std::find_if(list.begin(), list.end(), [&](const auto& achievement) {
                return achievement.id == achievementId;
            });
            const std::string name = "Achievement " + achievementId;
            if (entry == list.end()) {
                engine::Log::Info(name + " not found.");
            } else if (entry->completed) {
                engine::Log::Info(name + " is already unlocked.");
            } else {
                engine::Log::Info(name + " is not unlocked. Unlocking now...");
                PlayGamesScript::UnlockAchievement(achievementId);
            }
        });
}

void AchievementManager::CheckAndUnlock(const std::string& achievementId) {
    // Without a manager the request is dropped, not queued.
    if (AchievementManager* manager = Instance()) {
        manager->CheckAndUnlockAchievement(achievementId);
    }
}

}  // namespace game
