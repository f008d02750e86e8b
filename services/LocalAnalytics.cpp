/*
 * Answers the dependency check inside the call itself, so done must not be empty and runs on the
 * caller's thread.
 */
#include "services/LocalAnalytics.h"

#include "engine/core/Log.h"

namespace services {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    done(DependencyStatus::Available);
}

void LocalAnalytics::StartDefaultApp() {
    engine::Log::Info("Analytics: local provider started; nothing is recorded");
}

}  // namespace services
