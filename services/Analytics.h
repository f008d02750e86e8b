#pragma once

#include <functional>
#include <memory>

namespace services {

enum class DependencyStatus { Available, Unavailable };

// The analytics service. The game records no events of its own; it only brings the
// service up once per run.
class Analytics {
  public:
    virtual ~Analytics() = default;

    // Checks (and where it can, fixes) what the service needs on the device; `done` runs on
    // the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Brings the service up.
    virtual void StartDefaultApp() = 0;
};

// The provider in use for this run.
Analytics& AnalyticsService();
void UseAnalytics(std::unique_ptr<Analytics> provider);

}  // namespace services
