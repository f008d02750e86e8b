#include "game/services/AnalyticsInitializer.h"

#include "services/Analytics.h"

namespace game {

// The flag is set before the check answers, so a scene loaded meanwhile starts no second one.
void AnalyticsInitializer::Start() {
    if (inialized) {
        return;
    }
    services::AnalyticsService().CheckDependencies(
        [](services::DependencyStatus) { services::AnalyticsService().StartDefaultApp(); });
    inialized = true;
}

}  // namespace game
