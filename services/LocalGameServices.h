#pragma once

#include <functional>
#include <vector>

#include "services/GameServices.h"
#include "services/LocalProfile.h"

namespace services {

// A platform on the player's own machine: sign-in always succeeds, achievements and scores
// are kept in a file of the data folder, and the game draws the screens from them.
class LocalGameServices : public GameServices {
  public:
    struct Catalogue {
        std::vector<ServiceEntry> achievements;
        std::vector<ServiceEntry> leaderboards;
    };
    using Screen = std::function<void(const Catalogue&, const LocalProfile&)>;
    struct Screens {
        Screen achievements;
        Screen leaderboards;
        // The short banner of a platform when an achievement is unlocked.
        std::function<void(const ServiceEntry&)> unlocked;
        // The player is told when the profile could not be read.
        std::function<void(LocalProfile::Damage)> damaged;
    };

    LocalGameServices(Catalogue catalogue, std::filesystem::path file, Screens screens);

    void Activate() override;
    void SetDebugLog(bool) override {}
    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return signedIn_; }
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

  private:
    // The answer comes a frame later; the work it reports is done then too.
    void Answer(std::function<bool()> work, std::function<void(bool)> done);
    void Open(const Screen& screen);
    void Unlocked(const ServiceEntry& achievement) const;

    Catalogue catalogue_;
    LocalProfile profile_;
    Screens screens_;
    bool activated_ = false;
    bool signedIn_ = false;
};

}  // namespace services
