#include "engine/net/OwnedRequests.h"

#include "engine/net/Web.h"

namespace engine {

std::shared_ptr<WebRequest> OwnedRequests::Own(std::shared_ptr<WebRequest> request) {
    std::erase_if(requests_, [](const std::weak_ptr<WebRequest>& kept) {
        const auto live = kept.lock();
        return !live || live->IsDone();
    });
    if (request && !request->IsDone()) {
        requests_.push_back(request);
    }
    return request;
}

void OwnedRequests::CancelAll() {
    for (const std::weak_ptr<WebRequest>& kept : requests_) {
        // Done ones include those the client ended when it went, at the end of the run.
        if (auto request = kept.lock(); request && !request->IsDone()) {
            Web().Cancel(request);
        }
    }
    requests_.clear();
}

}  // namespace engine
