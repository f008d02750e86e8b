#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/state/RunState.h"

namespace game {

// Signs the player in to the game-services platform and sends it scores and achievements.
// Nothing waits on the answers: they are only logged.
class PlayGamesScript : public engine::Singleton<PlayGamesScript> {
  public:
    // The sign-in failure notice was shown; later failures are only logged.
    static inline bool& retry = state::run.season3.retry;
    std::string leaderboard;
    bool isLoggedin = false;

    void Awake() override;
    void Start() override;

    void StartLogin();
    void LogIn(bool reChecked);
    void OnShowLeaderBoard();
    void OnAddScoreToLeaderBoard();

    static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score);
    static void UnlockAchievement(const std::string& id);
    static void IncrementAchievement(const std::string& id, std::int32_t stepsToIncrement);
    static void ShowLeaderboardsUI();
    static void ShowAchievementsUI();

  private:
    engine::Routine LoginAfterStart();
    void ShowLeaderboardIcon() const;
    void SignedIn();
    void SignInFailed();

    bool scoreSkipLogged_ = false;
};

}  // namespace game
