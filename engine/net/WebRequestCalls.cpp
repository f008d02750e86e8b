#include "engine/net/WebRequest.h"

#include <string>
#include <utility>

// What a request does alike on the desktop and in a browser.
namespace engine {

// A refused or broken answer keeps no partial body, so nobody parses half a reply.
void WebRequest::Fail(std::string error) {
    result_ = Result::ConnectionError;
    error_ = std::move(error);
    body_.clear();
}

void WebRequest::NotifyDone() {
    if (onDone_) {
        onDone_(*this);
    }
}

}  // namespace engine
