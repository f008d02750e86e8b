/*
 * Answers requests with failure through the main thread's queue, so that a callback does not run
 * inside the call that asked. The yes-or-no requests share one helper, while the sign-in status
 * and the achievement list post an answer of their own type. The two screen requests have no
 * callback and leave only a log line.
 */
#include "services/UnreachableGameServices.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace services {
namespace {

void Fail(std::function<void(bool)> done) {
    if (done) {
        // Moved into the task, which then owns it, as `done` here ends with this call. An empty
        // one posts nothing, since calling it would throw.
        engine::MainThread::Post([done = std::move(done)] { done(false); });
    }
}

void NoScreen(const std::string& which) {
    engine::Log::Info("game services unreachable: no " + which + " screen");
}

}  // namespace

void UnreachableGameServices::Authenticate(std::function<void(SignInStatus)> done) {
    if (done) {
        engine::MainThread::Post([done = std::move(done)] { done(SignInStatus::NetworkError); });
    }
}

void UnreachableGameServices::SignInInteractive(std::function<void(bool)> done) {
    Fail(std::move(done));
}

void UnreachableGameServices::ReportScore(const std::string&, std::int64_t,
                                          std::function<void(bool)> done) {
    Fail(std::move(done));
}

void UnreachableGameServices::ReportProgress(const std::string&, double,
                                             std::function<void(bool)> done) {
    Fail(std::move(done));
}

void UnreachableGameServices::IncrementAchievement(const std::string&, int,
                                                   std::function<void(bool)> done) {
    Fail(std::move(done));
}

void UnreachableGameServices::LoadAchievements(
    std::function<void(std::vector<AchievementEntry>)> done) {
    if (done) {
        // This callback carries no success flag, so an empty list is the whole answer.
        engine::MainThread::Post([done = std::move(done)] { done({}); });
    }
}

void UnreachableGameServices::ShowLeaderboardsUI() {
    NoScreen("leaderboard");
}

void UnreachableGameServices::ShowAchievementsUI() {
    NoScreen("achievement");
}

}  // namespace services
