/*
 * Holds the one analytics provider, a local one from first use until UseAnalytics replaces it.
 */
#include "services/Analytics.h"

#include "services/LocalAnalytics.h"

namespace services {
namespace {

std::unique_ptr<Analytics>& AnalyticsProvider() {
    static std::unique_ptr<Analytics> provider = std::make_unique<LocalAnalytics>();
    return provider;
}

}  // namespace

Analytics& AnalyticsService() {
    return *AnalyticsProvider();
}

void UseAnalytics(std::unique_ptr<Analytics> provider) {
    // Destroys the previous provider, so references to it must not be kept.
    AnalyticsProvider() = std::move(provider);
}

}  // namespace services
