#pragma once

#include <functional>

#include "services/LocalGameServices.h"

// What the local platform services show over whatever scene is loaded.
namespace game::scenes {

// The full-screen video "rewardedVideo", with its countdown and its close button.
void PlayRewardedVideo(float seconds, std::function<void(bool watched)> finished);

// The platform screens "achievementsUI" and "leaderboardsUI".
void ShowAchievementsScreen(const services::LocalGameServices::Catalogue& catalogue,
                            const services::LocalProfile& profile);
void ShowLeaderboardsScreen(const services::LocalGameServices::Catalogue& catalogue,
                            const services::LocalProfile& profile);

// "achievementBanner": a few seconds of "Achievement unlocked" and the achievement's name.
void ShowAchievementBanner(const services::ServiceEntry& achievement);

// A notice of what became of a profile that could not be read.
void TellOfProfileDamage(services::LocalProfile::Damage damage);

}  // namespace game::scenes
