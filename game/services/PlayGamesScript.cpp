/*
 * Signs the player in five seconds after the start, first without a prompt and interactively when
 * that fails, and forwards scores, achievements and screen requests to the platform. The sign-in
 * callbacks set isLoggedin, which gates the season-3 score together with the platform's own
 * authenticated state. The static methods check neither and forward straight away.
 */
#include "game/services/PlayGamesScript.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/VariableReader.h"
#include "game/lang/AppLanguage.h"
#include "game/rewards/NotificationManager.h"
#include "game/save/SavingSES.h"
#include "game/services/GameServiceIds.h"
#include "services/GameServices.h"

namespace game {
namespace {

services::GameServices& Platform() {
    return services::Games();
}

void Notify(const std::string& text) {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->ShowNotification("msg", text);
    }
}

// Leaderboards hold 64-bit scores; a balance beyond them is sent as the largest one.
std::int64_t AsScore(const engine::BigInteger& balance) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Both bounds are compared as big integers before any conversion, so convert_to only meets
    // values that fit. A balance of 10^19 goes out as 9223372036854775807.
    if (balance > Limits::max()) {
        engine::Log::Info("balance " + balance.str() + " beyond a 64-bit score, sending " +
                          std::to_string(Limits::max()));
        return Limits::max();
    }
    return balance < Limits::min() ? Limits::min() : balance.convert_to<std::int64_t>();
}

}  // namespace

void PlayGamesScript::Awake() {
    // A leaderboard id set before Awake is kept; only an empty one gets the season-3 board.
    if (leaderboard.empty()) {
        leaderboard = GameServiceIds::leaderboard_most_clicked_glimbos_season_3();
    }
    Platform().Activate();
}

void PlayGamesScript::Start() {
    StartRoutine(LoginAfterStart());
}

engine::Routine PlayGamesScript::LoginAfterStart() {
    co_await engine::WaitSeconds(5);
    StartLogin();
}

void PlayGamesScript::StartLogin() {
    Platform().SetDebugLog(false);
    if (Platform().IsAuthenticated()) {
        return;
    }
    // The callback holds a Ref and not a bare this, because the answer may come after this
    // component is gone; it then does nothing.
    Platform().Authenticate([self = engine::RefTo(this)](services::SignInStatus status) {
        if (!self) {
            return;
        }
        if (status == services::SignInStatus::Success) {
            self->isLoggedin = true;
            engine::Log::Info("Login Sucess");
        } else {
            // The quiet attempt failed, so this goes on to the interactive sign-in, unless an
            // earlier success has already set isLoggedin.
            self->LogIn(false);
        }
    });
}

void PlayGamesScript::LogIn(bool reChecked) {
    // With reChecked true a player already marked as signed in goes through the interactive
    // sign-in again; with false they only get the notice and the icon.
    if (isLoggedin && !reChecked) {
        Notify(AppLanguage::GetLanguageKeyString("already logged in"));
        ShowLeaderboardIcon();
        return;
    }
    Platform().SignInInteractive([self = engine::RefTo(this)](bool success) {
        if (self) {
            success ? self->SignedIn() : self->SignInFailed();
        }
    });
}

void PlayGamesScript::SignedIn() {
    engine::Log::Info("Login Sucess");
    ShowLeaderboardIcon();
    isLoggedin = true;
    // Rearms the skip message: if a later sign-in fails and clears isLoggedin, the skipped score
    // is logged once more.
    scoreSkipLogged_ = false;
}

void PlayGamesScript::SignInFailed() {
    isLoggedin = false;
    engine::Log::Info("Login failed");
    // retry is bound to the run state and not to this object, so a new instance of the component
    // does not repeat the notice while that state lasts.
    if (retry) {
        return;
    }
    Notify(AppLanguage::GetLanguageKeyString("loginerr"));
    retry = true;
}

void PlayGamesScript::ShowLeaderboardIcon() const {
    GameManager* game = GameManager::Instance();
    if (game && game->leaderboardIcon) {
        game->leaderboardIcon->SetActive(true);
    }
}

void PlayGamesScript::OnShowLeaderBoard() {
    // StartLogin may return before its answer arrives, so the score step below goes by the sign-in
    // state as it stands at that moment.
    StartLogin();
    OnAddScoreToLeaderBoard();
    engine::Log::Info(Platform().IsAuthenticated() ? "user is authenticated!"
                                                   : "user is not authenticated!");
    ShowLeaderboardsUI();
}

void PlayGamesScript::OnAddScoreToLeaderBoard() {
    if (!isLoggedin) {
        // The save loop asks every few seconds: said once, until the player signs in.
        if (!scoreSkipLogged_) {
            engine::Log::Info("not signed in: the season-3 score is not sent");
        }
        scoreSkipLogged_ = true;
        return;
    }
    VariableReader* store = VariableReader::Instance();
    // isLoggedin is only the last answer this object received, so the platform's present state is
    // asked as well.
    if (!Platform().IsAuthenticated() || !store) {
        return;
    }
    // Copied before SaveNow, so both fields hold the same balance when the save runs.
    store->x423ewedw = store->glimboReader;
    Platform().ReportScore(leaderboard, AsScore(store->glimboReader),
                           [](bool) { engine::Log::Info("user score updated"); });
    SavingSES::SaveNow();
}

void PlayGamesScript::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
    Platform().ReportScore(leaderboardId, score, nullptr);
}

void PlayGamesScript::UnlockAchievement(const std::string& id) {
    // A progress of 100 percent unlocks the achievement outright, unlike the step counting of
    // IncrementAchievement.
    Platform().ReportProgress(id, 100.0, nullptr);
}

void PlayGamesScript::IncrementAchievement(const std::string& id, std::int32_t stepsToIncrement) {
    Platform().IncrementAchievement(id, stepsToIncrement, nullptr);
}

void PlayGamesScript::ShowLeaderboardsUI() {
    Platform().ShowLeaderboardsUI();
}

void PlayGamesScript::ShowAchievementsUI() {
    Platform().ShowAchievementsUI();
}

}  // namespace game
