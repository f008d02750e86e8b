#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services_tool::test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kNewsRequest =
    "POST /quondrel/ HTTP/1.1\r\nHost: services\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 25\r\n\r\n"
    "blog_by_tag=1&tag=tappolo";

// A client socket that speaks raw bytes, so a test can be as slow, idle or greedy as any
// client out there.
class Client {
  public:
    explicit Client(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Client() { close(socket_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }
    const std::string& received() const { return received_; }

    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return;
            }
            bytes.remove_prefix(std::size_t(sent));
        }
    }

    // One read of what has arrived, waiting at most `wait`; empty at the end or on nothing.
    std::string ReadOnce(std::chrono::milliseconds wait) {
        pollfd polled{socket_, POLLIN, 0};
        if (poll(&polled, 1, int(wait.count())) <= 0) {
            return {};
        }
        char chunk[65536];
        const ssize_t got = recv(socket_, chunk, sizeof(chunk), MSG_DONTWAIT);
        closed_ = closed_ || got == 0 || (got < 0 && errno != EAGAIN);
        return got > 0 ? std::string(chunk, std::size_t(got)) : std::string();
    }

    // Reads until one whole answer is in (by its Content-Length) or the deadline passes.
    std::string ReadAnswer(Clock::time_point deadline) {
        while (!WholeAnswer(received_) && !closed_ && Clock::now() < deadline) {
            received_ += ReadOnce(10ms);
        }
        return WholeAnswer(received_) ? std::exchange(received_, {}) : std::string();
    }

    bool HasWholeAnswer() {
        received_ += ReadOnce(0ms);
        return WholeAnswer(received_);
    }

    // Whether the server has closed this connection.
    bool Closed() {
        ReadOnce(0ms);
        return closed_;
    }

  private:
    static bool WholeAnswer(const std::string& bytes) {
        const auto head = bytes.find("\r\n\r\n");
        const auto field = bytes.find("Content-Length: ");
        return head != std::string::npos && field != std::string::npos &&
               bytes.size() >= head + 4 + std::stoul(bytes.substr(field + 16));
    }

    int socket_;
    bool connected_ = false;
    bool closed_ = false;
    std::string received_;
};

inline std::vector<std::unique_ptr<Client>> Connect(int port, int count) {
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<Client>(port));
    }
    return clients;
}

}  // namespace services_tool::test
