#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace game {

// Unlocks an achievement only when the platform does not list it as completed already.
class AchievementManager : public engine::Singleton<AchievementManager> {
  public:
    void CheckAndUnlockAchievement(const std::string& achievementId);

    // For callers that may run where no manager lives.
    static void CheckAndUnlock(const std::string& achievementId);
};

}  // namespace game
