/*
 * Trims the slashes where host and path meet before adding one, so "host//" and "/v1" give
 * "host/v1".
 */
#include "engine/net/Url.h"

namespace engine {

std::string JoinUrl(std::string_view host, std::string_view path) {
    while (!host.empty() && host.back() == '/') {
        host.remove_suffix(1);
    }
    // A host made only of slashes ends here too.
    if (host.empty()) {
        return {};
    }
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    std::string url(host);
    url += '/';
    url += path;
    return url;
}

}  // namespace engine
