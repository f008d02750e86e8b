#include "services/Analytics.h"

#include "services/LocalAnalytics.h"

namespace services {
namespace {

std::unique_ptr<Analytics>& Provider() {
    static std::unique_ptr<Analytics> provider = std::make_unique<LocalAnalytics>();
    return provider;
}

}  // namespace

Analytics& AnalyticsService() {
    return *Provider();
}

void UseAnalytics(std::unique_ptr<Analytics> provider) {
    Provider() = std::move(provider);
}

}  // namespace services
