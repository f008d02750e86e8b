#include "engine/net/WebClient.h"

// The calls every platform's client answers alike: each makes a request, shapes it and starts it.
namespace engine {

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url,
                                           std::chrono::milliseconds timeout) {
    return Start(Create(url, timeout));
}

std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, const FormFields& fields,
                                                std::chrono::milliseconds timeout) {
    auto request = Create(url, timeout);
    request->UseFormBody(fields);
    return Start(request);
}

std::shared_ptr<WebRequest> WebClient::Probe(const std::string& url,
                                             std::chrono::milliseconds timeout) {
    auto request = Create(url, timeout);
    request->UseHeadOnly();
    return Start(request);
}

}  // namespace engine
