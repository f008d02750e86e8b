#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace engine::test {

// A real HTTP server on 127.0.0.1 and a free port, run by a thread of the test. It listens
// from construction (the kernel queues connections until the thread accepts them) and stops
// on destruction; handlers that hold an answer back wait in WaitUntilStopping().
template <class Server>
class BasicLoopbackServer {
  public:
    template <class... ServerArguments>
    explicit BasicLoopbackServer(const std::function<void(Server&)>& addRoutes,
                                 ServerArguments&&... arguments)
        : server_(std::forward<ServerArguments>(arguments)...) {
        addRoutes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~BasicLoopbackServer() {
        stopping_ = true;
        // stop() does nothing before the thread is listening, so wait for that first.
        while (port_ > 0 && !server_.is_running()) {
            std::this_thread::yield();
        }
        server_.stop();
        thread_.join();
    }

    BasicLoopbackServer(const BasicLoopbackServer&) = delete;
    BasicLoopbackServer& operator=(const BasicLoopbackServer&) = delete;

    int Port() const { return port_; }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void WaitUntilStopping() const {
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

  private:
    Server server_;
    int port_ = -1;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

using LoopbackServer = BasicLoopbackServer<httplib::Server>;

}  // namespace engine::test
