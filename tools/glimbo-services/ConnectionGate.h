#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/glimbo-services/RequestFraming.h"

namespace services_tool {

struct GateLimits {
    std::chrono::milliseconds idle{5000};     // waiting for the first byte of a request
    std::chrono::milliseconds request{5000};  // from a request's first byte to its last
    std::chrono::milliseconds answer{10000};  // writing an answer out
    FrameLimits frame;
    std::size_t requestsPerConnection = 100;
    // Held at once; beyond it the longest-idle connection makes room. 0: as many as the
    // process may open, less a few for its own files.
    std::size_t connections = 0;
};

// Reads every connection's requests in one thread that waits on all of them at once, so
// idle or slow clients cost a socket each and never hold up anyone else. A request is
// handed on only when it has arrived whole, within its time and size; the answer is
// written out in one piece.
class ConnectionGate {
  public:
    struct Answer {
        std::string bytes;
        bool close = false;
    };
    // Answers one whole request; `last` is true when the connection closes after it.
    using Answerer = std::function<Answer(int socket, std::string_view request, bool last)>;

    ConnectionGate(const GateLimits& limits, Answerer answerer);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    // Takes over an accepted socket; any thread.
    void Adopt(int socket);

  private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Waiting, Reading, Writing, Draining };
    struct Connection {
        int socket = -1;
        Phase phase = Phase::Waiting;
        Clock::time_point deadline;
        std::string in;
        std::string out;
        std::size_t sent = 0;
        std::size_t served = 0;
        bool closeAfterAnswer = false;
        bool continueSent = false;
        std::size_t drained = 0;  // bytes thrown away after a last answer
    };
    using Connections = std::list<Connection>;

    void Run();
    bool TakeAdopted();  // false once stopping
    void MakeRoom();
    void Wake();
    void Step(Connection& connection, short events);
    void Receive(Connection& connection);
    void AnswerWhatArrived(Connection& connection);
    void Refuse(Connection& connection, int status, std::string_view reason);
    void StartWriting(Connection& connection, std::string bytes, bool close);
    void Send(Connection& connection);
    void Drain(Connection& connection);
    void WaitForNextRequest(Connection& connection);
    void Close(Connection& connection);

    const GateLimits limits_;
    const std::size_t maxConnections_;
    const Answerer answerer_;
    Connections connections_;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::mutex adoptedMutex_;
    std::vector<int> adopted_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace services_tool
