/*
 * Holds the client connections on one thread and hands a request to the answerer only when the
 * whole of it has arrived, so a slow or idle client costs a socket and a buffer but no thread.
 * Adopt passes sockets in from outside and wakes the poll loop by a byte in a pipe. A connection
 * goes from Waiting to Reading to Writing, then back to Waiting or on to Draining and closure,
 * with a deadline for each phase. The mutex guards the adopted sockets and the stop flag; the
 * connections belong to the loop's thread until it is joined.
 */
#include "tools/glimbo-services/ConnectionGate.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace services_tool {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// After a last answer the client gets a moment to read it before the socket closes, so
// what it is still sending does not reset the connection under the answer.
constexpr auto kLinger = 1s;
constexpr std::size_t kLingerBytes = 1 << 20;
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr std::size_t kOwnFiles = 64;  // the listening socket, post files, the log, ...

// Reads errno, so it must follow the failed call directly. An interrupted call counts too: the
// caller returns and a later poll brings it back.
bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

void PrepareSocket(int socket) {
    // One thread serves every connection, so a blocking call on one would stop them all.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    // Answers go out in one write; nothing should wait for an acknowledgement first.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

// The reason goes into the JSON as it is, so it must hold no quotes or backslashes. "Bad Request"
// gives a body of 24 bytes.
std::string Refusal(int status, std::string_view reason) {
    const std::string body = std::string(R"({"error": ")") + std::string(reason) + "\"}";
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::size_t MaxConnections(std::size_t wanted) {
    if (wanted > 0) {
        return wanted;
    }
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return 4096;
    }
    // A limit of 1024 files leaves 960 connections. A limit of 100 is first lifted to 128, which
    // gives 64 and keeps the unsigned subtraction from wrapping.
    return std::max<std::size_t>(files.rlim_cur, 2 * kOwnFiles) - kOwnFiles;
}

// Rounded up, so 0.4 ms left waits 1 ms instead of spinning on 0. A time already past gives 0, and
// a far one at most a minute.
int MillisecondsUntil(std::chrono::steady_clock::time_point when) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(when - std::chrono::steady_clock::now());
    return int(std::clamp<long long>(left.count(), 0, 60'000));
}

}  // namespace

ConnectionGate::ConnectionGate(const GateLimits& limits, Answerer answerer)
    : limits_(limits),
      maxConnections_(MaxConnections(limits.connections)),
      answerer_(std::move(answerer)) {
    int wake[2];
    if (pipe(wake) == 0) {
        wakeRead_ = wake[0];
        wakeWrite_ = wake[1];
        // Non-blocking at both ends: the reader empties the pipe until nothing is left, and Wake
        // must not hang when it is full.
        fcntl(wakeRead_, F_SETFL, O_NONBLOCK);
        fcntl(wakeWrite_, F_SETFL, O_NONBLOCK);
    }
    thread_ = std::thread([this] { Run(); });
}

ConnectionGate::~ConnectionGate() {
    {
        std::lock_guard lock(adoptedMutex_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
    for (Connection& connection : connections_) {
        Close(connection);
    }
    for (int socket : adopted_) {
        close(socket);
    }
    close(wakeRead_);
    close(wakeWrite_);
}

void ConnectionGate::Adopt(int socket) {
    {
        std::lock_guard lock(adoptedMutex_);
        // The gate owns the socket from here, so one that comes after the stop is closed, not
        // leaked.
        if (stopping_) {
            close(socket);
            return;
        }
        adopted_.push_back(socket);
    }
    Wake();
}

void ConnectionGate::Wake() {
    const char byte = 0;
    [[maybe_unused]] auto ignored = write(wakeWrite_, &byte, 1);  // a full pipe wakes anyway
}

bool ConnectionGate::TakeAdopted() {
    std::array<char, 256> drained;
    // The pipe is emptied before the list is taken: a socket adopted in between leaves a byte for
    // the next poll. The other way round its wake-up could be lost.
    while (read(wakeRead_, drained.data(), drained.size()) > 0) {
    }
    std::lock_guard lock(adoptedMutex_);
    if (stopping_) {
        return false;
    }
    for (int socket : adopted_) {
        PrepareSocket(socket);
        Connection& connection = connections_.emplace_back();
        connection.socket = socket;
        connection.deadline = Clock::now() + limits_.idle;
    }
    adopted_.clear();
    MakeRoom();
    return true;
}

// A waiting connection's deadline is the start of its wait plus the same idle time, so the
// earliest deadline has been idle longest. Sockets closed in an earlier pass stay listed as -1 and
// are skipped. With 41 waiting and room for 20, 21 passes close the 21 oldest.
void ConnectionGate::MakeRoom() {
    for (std::size_t open = connections_.size(); open > maxConnections_; --open) {
        Connections::iterator longestIdle = connections_.end();
        for (auto connection = connections_.begin(); connection != connections_.end();
             ++connection) {
            if (connection->phase == Phase::Waiting && connection->socket >= 0 &&
                (longestIdle == connections_.end() ||
                 connection->deadline < longestIdle->deadline)) {
                longestIdle = connection;
            }
        }
        if (longestIdle == connections_.end()) {
            return;  // every one is in the middle of a request
        }
        Close(*longestIdle);
    }
    connections_.remove_if([](const Connection& connection) { return connection.socket < 0; });
}

void ConnectionGate::Run() {
    std::vector<pollfd> polled;
    while (TakeAdopted()) {
        // Entry 0 is the pipe and the rest follow the order of connections_, so result can walk
        // beside the list. Closed connections therefore stay in the list until the loop below is
        // done.
        polled.assign(1, {wakeRead_, POLLIN, 0});
        auto next = Clock::time_point::max();
        for (const Connection& connection : connections_) {
            const short events = connection.phase == Phase::Writing ? POLLOUT : POLLIN;
            polled.push_back({connection.socket, events, 0});
            next = std::min(next, connection.deadline);
        }
        poll(polled.data(), polled.size(), connections_.empty() ? -1 : MillisecondsUntil(next));
        auto result = polled.begin() + 1;
        for (Connection& connection : connections_) {
            if (result->revents != 0) {
                Step(connection, result->revents);
            }
            // Checked after the step, which may have closed the connection or set a later
            // deadline.
            if (connection.socket >= 0 && Clock::now() >= connection.deadline) {
                Close(connection);  // idle, too slow, or not reading its answer
            }
            ++result;
        }
        connections_.remove_if([](const Connection& connection) { return connection.socket < 0; });
    }
}

void ConnectionGate::Step(Connection& connection, short events) {
    // A hang-up alone is not caught here, so bytes sent before it can still be read.
    if ((events & (POLLERR | POLLNVAL)) != 0) {
        Close(connection);
        return;
    }
    switch (connection.phase) {
        case Phase::Waiting:
        case Phase::Reading:
            Receive(connection);
            break;
        case Phase::Writing:
            Send(connection);
            break;
        case Phase::Draining:
            Drain(connection);
            break;
    }
}

void ConnectionGate::Receive(Connection& connection) {
    // One read per wake-up: a request is framed as it arrives, so no more of it is ever
    // held than its limits allow.
    std::array<char, kReadChunk> chunk;
    const ssize_t got = recv(connection.socket, chunk.data(), chunk.size(), 0);
    if (got < 0 && WouldBlock()) {
        return;
    }
    if (got <= 0) {
        Close(connection);
        return;
    }
    // The time for a request starts at its first byte and is not renewed by later ones, so
    // dripping bytes gains nothing.
    if (connection.phase == Phase::Waiting) {
        connection.phase = Phase::Reading;
        connection.deadline = Clock::now() + limits_.request;
    }
    connection.in.append(chunk.data(), std::size_t(got));
    AnswerWhatArrived(connection);
}

void ConnectionGate::AnswerWhatArrived(Connection& connection) {
    using Kind = RequestFrame::Kind;
    const RequestFrame frame = FrameRequest(connection.in, limits_.frame);
    switch (frame.kind) {
        case Kind::Incomplete:
            if (frame.expectsContinue && !connection.continueSent) {
                connection.continueSent = true;
                send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
            }
            return;
        case Kind::HeadTooLarge:
            return Refuse(connection, 431, "Request Header Fields Too Large");
        case Kind::BodyTooLarge:
            return Refuse(connection, 413, "Payload Too Large");
        case Kind::LengthRequired:
            return Refuse(connection, 411, "Length Required");
        case Kind::Malformed:
            return Refuse(connection, 400, "Bad Request");
        case Kind::Complete:
            break;
    }
    const bool last = ++connection.served >= limits_.requestsPerConnection;
    Answer answer =
        answerer_(connection.socket, std::string_view(connection.in).substr(0, frame.length), last);
    // The answerer got a view into this buffer, so it is erased only after the call. What remains
    // is the start of a next request sent early.
    connection.in.erase(0, frame.length);
    connection.continueSent = false;
    // The whole request is in: a "100 Continue" before the answer says nothing any more.
    if (answer.bytes.starts_with(kContinue)) {
        answer.bytes.erase(0, kContinue.size());
    }
    if (answer.bytes.empty()) {
        Close(connection);
        return;
    }
    StartWriting(connection, std::move(answer.bytes), answer.close || last);
}

// The rest of a refused request may still be arriving and could be taken for a new one, so the
// input is dropped and the connection closes after the answer.
void ConnectionGate::Refuse(Connection& connection, int status, std::string_view reason) {
    connection.in.clear();
    StartWriting(connection, Refusal(status, reason), true);
}

void ConnectionGate::StartWriting(Connection& connection, std::string bytes, bool close) {
    connection.phase = Phase::Writing;
    connection.deadline = Clock::now() + limits_.answer;
    connection.out = std::move(bytes);
    connection.sent = 0;
    connection.closeAfterAnswer = close;
    Send(connection);
}

void ConnectionGate::Send(Connection& connection) {
    while (connection.sent < connection.out.size()) {
        const ssize_t sent = send(connection.socket, connection.out.data() + connection.sent,
                                  connection.out.size() - connection.sent, MSG_NOSIGNAL);
        if (sent < 0 && WouldBlock()) {
            return;
        }
        if (sent <= 0) {
            Close(connection);
            return;
        }
        connection.sent += std::size_t(sent);
    }
    connection.out = std::string();
    if (!connection.closeAfterAnswer) {
        WaitForNextRequest(connection);
        return;
    }
    // Ends the answer for the client while this side can still read.
    shutdown(connection.socket, SHUT_WR);
    connection.phase = Phase::Draining;
    connection.deadline = Clock::now() + kLinger;
}

void ConnectionGate::Drain(Connection& connection) {
    std::array<char, kReadChunk> chunk;
    const ssize_t got = recv(connection.socket, chunk.data(), chunk.size(), 0);
    if (got < 0 && WouldBlock()) {
        return;
    }
    connection.drained += std::size_t(std::max<ssize_t>(got, 0));
    if (got <= 0 || connection.drained > kLingerBytes) {
        Close(connection);
    }
}

void ConnectionGate::WaitForNextRequest(Connection& connection) {
    connection.phase = Phase::Waiting;
    connection.deadline = Clock::now() + limits_.idle;
    // These bytes have left the socket already, so poll would not report them; they are framed
    // here instead. This can answer several requests in a row, each call nested in the last.
    if (!connection.in.empty()) {  // the client sent its next request already
        connection.phase = Phase::Reading;
        connection.deadline = Clock::now() + limits_.request;
        AnswerWhatArrived(connection);
    }
}

// Just marks the connection with -1, since callers still hold a reference to it; the entry is
// removed from the list later. A second call does nothing.
void ConnectionGate::Close(Connection& connection) {
    if (connection.socket >= 0) {
        close(connection.socket);
        connection.socket = -1;
    }
}

}  // namespace services_tool
