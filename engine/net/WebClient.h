#pragma once

#ifndef __EMSCRIPTEN__
#include "engine/net/CurlLibrary.h"
#endif

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"

namespace engine {

// Runs every web request of the game without threads: the frame loop calls Poll() once per
// frame on the main thread, which moves the transfers on without blocking and finishes the
// requests that are done. A request is sent from the first Poll() after it was started.
//
// Reachability is the honest part of "is the device online": there is no operating-system
// query behind it, only the outcome of the latest finished request. A request whose server
// answered with any HTTP status (even 500) makes it Reachable; one that got no answer for a
// network reason (unresolvable host, refused connection, time-out before any status) makes it
// Unreachable; other failures, such as a malformed address, leave it as it was.
// Probe(url) sends a cheap request only to refresh it. Until a request finishes it is Unknown,
// which IsInternetReachable() counts as reachable, so nothing is hidden before we know.
class WebClient {
  public:
    WebClient();
    // Requests still running end as ConnectionError, without their callbacks, and at once:
    // nothing waits for their transfers or name lookups.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Get(
        const std::string& url, std::chrono::milliseconds timeout = WebRequest::kDefaultTimeout);
    // Posts the fields as an application/x-www-form-urlencoded body, in the order given.
    std::shared_ptr<WebRequest> PostForm(
        const std::string& url, const FormFields& fields,
        std::chrono::milliseconds timeout = WebRequest::kDefaultTimeout);
    // A HEAD request whose only purpose is to refresh the reachability.
    std::shared_ptr<WebRequest> Probe(
        const std::string& url, std::chrono::milliseconds timeout = WebRequest::kDefaultTimeout);

    void Poll();
    // Ends a request still running as ConnectionError, without its callback.
    void Cancel(const std::shared_ptr<WebRequest>& request);

    Reachability GetReachability() const { return reachability_; }
    bool IsInternetReachable() const { return reachability_ != Reachability::Unreachable; }
    std::size_t RunningCount() const { return running_.size(); }

  private:
    std::shared_ptr<WebRequest> Create(const std::string& url, std::chrono::milliseconds timeout);
    std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request);
    void NoteReachability(const WebRequest& request);

#ifdef __EMSCRIPTEN__
    // In the browser the transfers run by themselves; Poll() only collects the answered ones.
    std::vector<std::shared_ptr<WebRequest>> running_;
#else
    struct MultiHandleDeleter {
        void operator()(CURLM* handle) const { Curl()->multi_cleanup(handle); }
    };

    std::shared_ptr<WebRequest> TakeFinished(CURL* handle, CURLcode code);

    std::unique_ptr<CURLM, MultiHandleDeleter> multi_;
    std::unordered_map<CURL*, std::shared_ptr<WebRequest>> running_;
#endif
    Reachability reachability_ = Reachability::Unknown;
};

}  // namespace engine
