#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#else
#include "engine/net/CurlLibrary.h"
#endif

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebClient;

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One HTTP exchange, started and answered through a WebClient on the main thread.
// Everything is read after IsDone(); until then the answer fields are empty.
class WebRequest {
  public:
    enum class Result {
        InProgress,
        Success,          // a 2xx answer
        ConnectionError,  // no usable answer: no connection, time-out, refused body, bad address
        ProtocolError,    // the server answered with a status outside 2xx
    };

    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const { return result_ != Result::InProgress; }
    bool IsSuccess() const { return result_ == Result::Success; }
    Result GetResult() const { return result_; }
    // curl's text for a connection error, "HTTP status N" for a protocol error, else empty.
    const std::string& Error() const { return error_; }
    // The HTTP status of the answer, 0 when no answer arrived.
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    const std::string& Url() const { return url_; }

    // Called once on the main thread from WebClient::Poll() when the request is done;
    // at once when it is done already.
    void OnDone(std::function<void(const WebRequest&)> callback);

  private:
    friend class WebClient;

    WebRequest(std::string url, std::chrono::milliseconds timeout);

    void UseFormBody(const FormFields& fields);
    void UseHeadOnly();
    void Fail(std::string error);
    void NotifyDone();

    std::string url_;

#ifdef __EMSCRIPTEN__
    // The browser's fetch: sent by Send(), answered between frames, finished in Poll().
    static void Answered(emscripten_fetch_t* fetch);
    static void Progressed(emscripten_fetch_t* fetch);
    void Send();
    void Cancel();
    void Finish();

    std::chrono::milliseconds timeout_;
    std::string method_ = "GET";
    std::string formBody_;
    emscripten_fetch_t* fetch_ = nullptr;
    bool answered_ = false;
    bool bodyTooLarge_ = false;
#else
    struct EasyHandleDeleter {
        void operator()(CURL* handle) const { Curl()->easy_cleanup(handle); }
    };

    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* self);

    CURL* Handle() const {
        return handle_.get();
    }
    void Finish(CURLcode code);
    std::string Escape(const std::string& text) const;

    std::unique_ptr<CURL, EasyHandleDeleter> handle_;
    std::string formBody_;
    char curlError_[CURL_ERROR_SIZE] = {};
    bool bodyTooLarge_ = false;
    CURLcode transferCode_ = CURLE_OK;
#endif

    Result result_ = Result::InProgress;
    std::string error_;
    long status_ = 0;
    std::string body_;
    std::function<void(const WebRequest&)> onDone_;
};

}  // namespace engine
