#include "engine/net/WebRequest.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Form fields are escaped the way a browser's form does: letters, digits and "-._~" stay.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (unsigned char ch : text) {
        if (std::isalnum(ch) || std::strchr("-._~", ch)) {
            escaped += static_cast<char>(ch);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            escaped += hex;
        }
    }
    return escaped;
}

const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};

}  // namespace

WebRequest::WebRequest(std::string url, std::chrono::milliseconds timeout)
    : url_(std::move(url)), timeout_(timeout) {}

void WebRequest::OnDone(std::function<void(const WebRequest&)> callback) {
    onDone_ = std::move(callback);
    if (IsDone()) {
        NotifyDone();
    }
}

void WebRequest::UseFormBody(const FormFields& fields) {
    method_ = "POST";
    for (const auto& [name, value] : fields) {
        if (!formBody_.empty()) {
            formBody_ += '&';
        }
        formBody_ += Escape(name) + '=' + Escape(value);
    }
}

void WebRequest::UseHeadOnly() {
    method_ = "HEAD";
}

void WebRequest::Send() {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", method_.c_str());
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Zero would mean "never time out" to the browser.
    attr.timeoutMSecs = static_cast<unsigned long>(
        std::clamp<long long>(timeout_.count(), 1, std::numeric_limits<unsigned>::max()));
    attr.onsuccess = &WebRequest::Answered;
    attr.onerror = &WebRequest::Answered;
    attr.onprogress = &WebRequest::Progressed;
    attr.userData = this;
    if (method_ == "POST") {
        attr.requestHeaders = kFormHeaders;
        attr.requestData = formBody_.data();
        attr.requestDataSize = formBody_.size();
    }
    fetch_ = emscripten_fetch(&attr, url_.c_str());
    if (!fetch_) {
        Fail("could not start the transfer");
    }
}

// An answer announced as too large is cut off before it arrives.
void WebRequest::Progressed(emscripten_fetch_t* fetch) {
    auto& request = *static_cast<WebRequest*>(fetch->userData);
    if (fetch->totalBytes > kMaxBodyBytes || fetch->dataOffset > kMaxBodyBytes) {
        request.bodyTooLarge_ = true;
        request.Cancel();
    }
}

// Success, an error status, a time-out or no connection: all end here, between frames.
void WebRequest::Answered(emscripten_fetch_t* fetch) {
    auto& request = *static_cast<WebRequest*>(fetch->userData);
    if (request.fetch_ != fetch) {
        return;  // the call a Cancel() makes on its way out
    }
    request.answered_ = true;
}

// Stops the transfer. Closing a fetch alone only forgets it: its request would go on and
// write into the freed record when it ends, so the request is aborted first.
void WebRequest::Cancel() {
    emscripten_fetch_t* fetch = std::exchange(fetch_, nullptr);
    if (fetch) {
        EM_ASM(
            {
                var request = Fetch.xhrs[$0 - 1];
                if (request)
                    request.abort();
            },
            fetch->id);
        emscripten_fetch_close(fetch);
    }
    answered_ = true;
}

void WebRequest::Finish() {
    if (bodyTooLarge_) {
        Fail("answer larger than " + std::to_string(kMaxBodyBytes) + " bytes refused");
        return;
    }
    emscripten_fetch_t* fetch = std::exchange(fetch_, nullptr);
    if (!fetch) {
        return;
    }
    status_ = fetch->status;
    if (fetch->numBytes > kMaxBodyBytes) {
        bodyTooLarge_ = true;
        Fail("answer larger than " + std::to_string(kMaxBodyBytes) + " bytes refused");
    } else if (status_ == 0) {
        Fail(fetch->statusText[0] != '\0' ? fetch->statusText
                                          : "no answer (no connection or time-out)");
    } else if (status_ < 200 || status_ > 299) {
        result_ = Result::ProtocolError;
        error_ = "HTTP status " + std::to_string(status_);
    } else {
        result_ = Result::Success;
        body_.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
}

}  // namespace engine
