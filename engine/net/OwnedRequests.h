#pragma once

#include <memory>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

// The web requests a component has started, ended with it: a scene that leaves ends its
// components' requests, so none piles up and no answer comes to an object that is gone.
class OwnedRequests {
  public:
    OwnedRequests() = default;
    OwnedRequests(const OwnedRequests&) = delete;
    OwnedRequests& operator=(const OwnedRequests&) = delete;
    ~OwnedRequests() { CancelAll(); }

    // Keeps the request (as it is returned) until it is done or cancelled.
    std::shared_ptr<WebRequest> Own(std::shared_ptr<WebRequest> request);
    void CancelAll();

  private:
    std::vector<std::weak_ptr<WebRequest>> requests_;
};

}  // namespace engine
