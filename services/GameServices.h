#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace services {

// The game-services platform: sign-in, achievements and leaderboards. Every call is sent
// and forgotten; no game progress depends on it.
class GameServices {
  public:
    virtual ~GameServices() = default;

    virtual void CheckAndUnlockAchievement(const std::string& id) = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual bool IsSignedIn() const = 0;
    // The player asked to sign in.
    virtual void SignIn() = 0;
};

// The provider in use for this run; "none" until the game picks another.
GameServices& Games();
void UseGames(std::unique_ptr<GameServices> provider);

}  // namespace services
