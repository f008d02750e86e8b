#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class SignInStatus { Success, Canceled, NetworkError, InternalError };

struct AchievementEntry {
    std::string id;
    bool completed = false;
};

// The game-services platform: sign-in, achievements and leaderboards. Every answer comes
// on the main thread in a later frame than its request.
class GameServices {
  public:
    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignInInteractive(std::function<void(bool)> done) = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score,
                             std::function<void(bool)> done) = 0;
    // 100 means completed.
    virtual void ReportProgress(const std::string& achievement, double percent,
                                std::function<void(bool)> done) = 0;
    virtual void IncrementAchievement(const std::string& achievement, int steps,
                                      std::function<void(bool)> done) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<AchievementEntry>)> done) = 0;
    virtual void ShowLeaderboardsUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

// The provider in use for this run; the unreachable one until the game picks another.
GameServices& Games();
void UseGames(std::unique_ptr<GameServices> provider);

}  // namespace services
