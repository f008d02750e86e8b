/*
 * Turns each request into one log line and does nothing else, so a caller gets no result back: the
 * methods word what was asked, and one helper adds the rest.
 */
#include "services/NoGameServices.h"

#include "engine/core/Log.h"

namespace services {
namespace {

void Skipped(const std::string& what) {
    engine::Log::Info("game services off: " + what + " not sent");
}

}  // namespace

void NoGameServices::CheckAndUnlockAchievement(const std::string& id) {
    Skipped("achievement " + id);
}

void NoGameServices::UnlockAchievement(const std::string& id) {
    Skipped("achievement " + id);
}

void NoGameServices::SignIn() {
    Skipped("sign-in");
}

void NoGameServices::ReportScore(const std::string& leaderboard, std::int64_t score) {
    Skipped("score " + std::to_string(score) + " for " + leaderboard);
}

}  // namespace services
