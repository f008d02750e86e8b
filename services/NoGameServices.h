#pragma once

#include "services/GameServices.h"

namespace services {

// Game services switched off: nothing is sent, and each request says so in the log.
class NoGameServices : public GameServices {
  public:
    void CheckAndUnlockAchievement(const std::string& id) override;
    void UnlockAchievement(const std::string& id) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    bool IsSignedIn() const override { return false; }
    void SignIn() override;
};

}  // namespace services
