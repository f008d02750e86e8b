/*
 * Lets the HTTP library handle a request from memory: reads copy from the stored request, writes
 * collect into a string, and the real socket is asked just for its two addresses.
 */
#include "tools/glimbo-services/BufferedStream.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace services_tool {
namespace {

// The numeric flags keep this from looking names up in DNS. On failure ip and port stay as they
// were.
void Describe(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof(host),
                    service, sizeof(service), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

}  // namespace

ssize_t BufferedStream::read(char* ptr, size_t size) {
    // With 3 bytes left and 10 asked for, 3 are copied; at the end the result is 0, which means
    // end of stream.
    const std::size_t count = std::min(size, request_.size() - read_);
    std::memcpy(ptr, request_.data() + read_, count);
    read_ += count;
    return ssize_t(count);
}

ssize_t BufferedStream::write(const char* ptr, size_t size) {
    written_.append(ptr, size);
    return ssize_t(size);
}

void BufferedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        Describe(address, length, ip, port);
    }
}

void BufferedStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        Describe(address, length, ip, port);
    }
}

}  // namespace services_tool
