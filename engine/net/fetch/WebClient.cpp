#include "engine/net/WebClient.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

WebClient::WebClient() = default;

WebClient::~WebClient() {
    for (auto& request : running_) {
        request->Cancel();
        request->Fail("request cancelled: the web client was shut down");
    }
}

void WebClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    auto found = std::find(running_.begin(), running_.end(), request);
    if (found == running_.end()) {
        return;
    }
    running_.erase(found);
    request->Cancel();
    request->onDone_ = nullptr;
    request->Fail("request cancelled");
}

void WebClient::Poll() {
    std::vector<std::shared_ptr<WebRequest>> finished;
    auto answered = std::stable_partition(running_.begin(), running_.end(),
                                          [](const auto& request) { return !request->answered_; });
    std::move(answered, running_.end(), std::back_inserter(finished));
    running_.erase(answered, running_.end());
    // Callbacks run after the list is settled, so they may start requests.
    for (const auto& request : finished) {
        request->Finish();
        NoteReachability(*request);
        request->NotifyDone();
    }
}

std::shared_ptr<WebRequest> WebClient::Create(const std::string& url,
                                              std::chrono::milliseconds timeout) {
    return std::shared_ptr<WebRequest>(new WebRequest(url, timeout));
}

std::shared_ptr<WebRequest> WebClient::Start(std::shared_ptr<WebRequest> request) {
    request->Send();
    if (!request->IsDone()) {
        running_.push_back(request);
    }
    return request;
}

// Any HTTP status is an answer; none at all (status 0) is a network failure. A transfer cut
// off for its size got an answer too.
void WebClient::NoteReachability(const WebRequest& request) {
    if (request.Status() != 0 || request.bodyTooLarge_) {
        reachability_ = Reachability::Reachable;
    } else {
        reachability_ = Reachability::Unreachable;
    }
}

}  // namespace engine
