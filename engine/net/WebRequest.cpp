#include "engine/net/WebRequest.h"

#include <algorithm>
#include <climits>

#include "engine/net/CurlLibrary.h"

namespace engine {

WebRequest::WebRequest(std::string url, std::chrono::milliseconds timeout)
    : url_(std::move(url)), handle_(Curl() ? Curl()->easy_init() : nullptr) {
    if (!handle_) {
        Fail("could not create a transfer");
        return;
    }
    CURL* handle = handle_.get();
    Curl()->easy_setopt(handle, CURLOPT_URL, url_.c_str());
    Curl()->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    Curl()->easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // Zero would mean "never time out" to curl.
    const long timeoutMs = static_cast<long>(std::clamp<long long>(timeout.count(), 1, LONG_MAX));
    Curl()->easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    Curl()->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A request given up (the game quitting) leaves a name lookup still running to end on its
    // own thread, rather than waiting the seconds an unreachable name server can take.
    Curl()->easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    Curl()->easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    Curl()->easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError_);
    Curl()->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WebRequest::AppendBody);
    Curl()->easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

void WebRequest::OnDone(std::function<void(const WebRequest&)> callback) {
    onDone_ = std::move(callback);
    if (IsDone()) {
        NotifyDone();
    }
}

// The limit applies to the decoded body, so a small compressed answer cannot blow up memory.
std::size_t WebRequest::AppendBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    if (request.body_.size() + bytes > kMaxBodyBytes) {
        request.bodyTooLarge_ = true;
        return 0;  // any count other than the one given aborts the transfer
    }
    request.body_.append(data, bytes);
    return bytes;
}

void WebRequest::UseFormBody(const FormFields& fields) {
    if (IsDone()) {
        return;
    }
    for (const auto& [name, value] : fields) {
        if (!formBody_.empty()) {
            formBody_ += '&';
        }
        formBody_ += Escape(name) + '=' + Escape(value);
    }
    // curl reads the body from our string during the transfer; POSTFIELDS sends the form
    // content type by default.
    Curl()->easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(formBody_.size()));
    Curl()->easy_setopt(Handle(), CURLOPT_POSTFIELDS, formBody_.c_str());
}

void WebRequest::UseHeadOnly() {
    if (!IsDone()) {
        Curl()->easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
    }
}

void WebRequest::Finish(CURLcode code) {
    transferCode_ = code;
    Curl()->easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status_);
    if (bodyTooLarge_) {
        Fail("answer larger than " + std::to_string(kMaxBodyBytes) + " bytes refused");
    } else if (code != CURLE_OK) {
        Fail(curlError_[0] != '\0' ? curlError_ : Curl()->easy_strerror(code));
    } else if (status_ < 200 || status_ > 299) {
        result_ = Result::ProtocolError;
        error_ = "HTTP status " + std::to_string(status_);
    } else {
        result_ = Result::Success;
    }
}

std::string WebRequest::Escape(const std::string& text) const {
    if (text.size() > INT_MAX) {
        return {};
    }
    char* escaped = Curl()->easy_escape(Handle(), text.data(), static_cast<int>(text.size()));
    if (escaped == nullptr) {
        return {};
    }
    std::string result(escaped);
    Curl()->free(escaped);
    return result;
}

}  // namespace engine
