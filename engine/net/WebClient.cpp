/*
 * Drives HTTP transfers through one curl multi handle, without blocking the caller. Start adds a
 * request's easy handle to it and files the request in running_ under that handle. Poll moves the
 * transfers on, TakeFinished turns each finished handle back into its request and settles the
 * result, and only then do reachability and callbacks follow. Nothing here locks, so all calls
 * belong on one thread.
 */
#include "engine/net/WebClient.h"

#include <utility>
#include <vector>

#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {

// curl's global state is set up once for the whole run, before the first transfer.
struct CurlGlobal {
    CurlGlobal() { Curl()->global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { Curl()->global_cleanup(); }
};

void InitCurlOnce() {
    static const CurlGlobal global;
}

// Failures that say nothing about the network, such as a malformed address, are not listed.
bool IsNetworkFailure(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return true;
        default:
            return false;
    }
}

}  // namespace

WebClient::WebClient() = default;

WebClient::~WebClient() {
    for (auto& [handle, request] : running_) {
        // curl wants each easy handle out of the multi handle before either is cleaned up.
        Curl()->multi_remove_handle(multi_.get(), handle);
        request->Fail("request cancelled: the web client was shut down");
    }
}

void WebClient::Poll() {
    // An empty map also covers the time before the first started request, when multi_ is still
    // null.
    if (running_.empty()) {
        return;
    }
    int stillRunning = 0;
    Curl()->multi_perform(multi_.get(), &stillRunning);

    std::vector<std::shared_ptr<WebRequest>> finished;
    int queued = 0;
    while (CURLMsg* message = Curl()->multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Removing the handle invalidates message, so its handle and result are passed on as
        // copies.
        if (auto request = TakeFinished(message->easy_handle, message->data.result)) {
            finished.push_back(std::move(request));
        }
    }
    // Callbacks run only after curl's message queue is drained, so they may start requests.
    for (const auto& request : finished) {
        // Noted before the callback, which can then read the new reachability.
        NoteReachability(*request);
        request->NotifyDone();
    }
}

void WebClient::Cancel(const std::shared_ptr<WebRequest>& request) {
    // Requests that are finished or were never started are not in the map and keep their result.
    if (!request || !running_.contains(request->Handle())) {
        return;
    }
    Curl()->multi_remove_handle(multi_.get(), request->Handle());
    running_.erase(request->Handle());
    request->onDone_ = nullptr;
    request->Fail("request cancelled");
}

std::shared_ptr<WebRequest> WebClient::Create(const std::string& url,
                                              std::chrono::milliseconds timeout) {
    return std::shared_ptr<WebRequest>(new WebRequest(url, timeout));
}

std::shared_ptr<WebRequest> WebClient::Start(std::shared_ptr<WebRequest> request) {
    // Creation already failed; a callback set later by the caller runs at once.
    if (request->IsDone()) {
        return request;
    }
    // The library and its transfers are set up with the first request.
    if (!multi_ && Curl()) {
        InitCurlOnce();
        multi_.reset(Curl()->multi_init());
    }
    // Without the library multi_ stays null, and the short circuit keeps Curl() from being
    // dereferenced.
    if (!multi_ || Curl()->multi_add_handle(multi_.get(), request->Handle()) != CURLM_OK) {
        request->Fail("could not start the transfer");
        return request;
    }
    // This shared pointer keeps the request alive for curl, which writes into it, even if the
    // caller drops theirs.
    running_.emplace(request->Handle(), request);
    return request;
}

std::shared_ptr<WebRequest> WebClient::TakeFinished(CURL* handle, CURLcode code) {
    Curl()->multi_remove_handle(multi_.get(), handle);
    auto found = running_.find(handle);
    if (found == running_.end()) {
        return nullptr;
    }
    // Moved out first, so that erasing the entry does not destroy the request.
    auto request = std::move(found->second);
    running_.erase(found);
    request->Finish(code);
    return request;
}

void WebClient::NoteReachability(const WebRequest& request) {
    // The status goes first: a time-out after a 200 header still counts as reachable.
    if (request.Status() != 0) {
        reachability_ = Reachability::Reachable;
    } else if (IsNetworkFailure(request.transferCode_)) {
        reachability_ = Reachability::Unreachable;
    }
}

}  // namespace engine
