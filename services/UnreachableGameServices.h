/*
 * Takes the place of a platform's game services and keeps no state: being signed in is a constant
 * false, so no sign-in attempt changes how later requests are answered. A callback may be left
 * empty; otherwise it gets false, a network error or an empty list, according to its type.
 */
#pragma once

#include "services/GameServices.h"

namespace services {

// No platform to reach: every request fails, answered a frame later as a real one would.
class UnreachableGameServices : public GameServices {
  public:
    void Activate() override {}
    void SetDebugLog(bool) override {}
    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return false; }
    void SignInInteractive(std::function<void(bool)> done) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score,
                     std::function<void(bool)> done) override;
    void ReportProgress(const std::string& achievement, double percent,
                        std::function<void(bool)> done) override;
    void IncrementAchievement(const std::string& achievement, int steps,
                              std::function<void(bool)> done) override;
    void LoadAchievements(std::function<void(std::vector<AchievementEntry>)> done) override;
    void ShowLeaderboardsUI() override;
    void ShowAchievementsUI() override;
};

}  // namespace services
