#pragma once

#include "services/Analytics.h"

namespace services {

// Analytics on a desktop: comes up at once, records nothing and says so once.
class LocalAnalytics : public Analytics {
  public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void StartDefaultApp() override;
};

}  // namespace services
