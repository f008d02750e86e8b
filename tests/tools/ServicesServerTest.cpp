/*
 * Drives the services server over real loopback sockets with raw clients, so that half-sent
 * requests, idle connections and the pieces in which an answer arrives can be tested. A fixture
 * writes one news post, and each test starts its own server on that folder, with its own limits
 * where it needs them. Waiting is bounded by deadlines, so a server that never answers fails a
 * test instead of hanging it.
 */
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/RealTimeDeadline.h"
#include "tests/engine/ScratchFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/tools/RawClient.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace services_tool {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Loopback = engine::test::BasicLoopbackServer<ServicesServer>;
using test::Client;
using test::Connect;
using test::kNewsRequest;

// Owns the data folder and the log that the server from Start writes to, so both must outlive the
// server. A server held in a test's local variable is destroyed before the fixture's members,
// which keeps that order.
class ServicesServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dataDir_ / "news");
        std::ofstream(dataDir_ / "news" / "7.json")
            << R"({"id": 7, "tag": "tappolo", "blog": "Glimbos are ripe!"})";
    }

    // The services program, with time limits short enough for a quick test.
    std::unique_ptr<Loopback> Start(GateLimits limits = {}) {
        return std::make_unique<Loopback>(
            [this](ServicesServer& server) {
                AddServiceRoutes(server, dataDir_, log_);
                // A route that throws, with a text the client must not see but the log must hold.
                server.Post("/fails/", [](const httplib::Request&, httplib::Response&) {
                    throw std::runtime_error("secret path /srv/news broke");
                });
            },
            limits, log_);
    }

    const std::filesystem::path dataDir_ = engine::testing::ScratchFolder("services-server");
    std::ostringstream log_;
};

// Each refused from its head, before any body is read.
TEST_F(ServicesServerTest, RequestsOverTheLimitsAreRefusedFromTheirHead) {
    // The head is left open, without its closing blank line, so each case can add the one field it
    // is about.
    const std::string post = "POST /quondrel/ HTTP/1.1\r\nHost: services\r\n";
    // 65537 is one byte over 64 KiB, and the length of all nines does not fit in 64 bits, so it
    // must count as too large rather than wrap to a small number. A chunked body announces no
    // length, hence 411, while a length that is no number is malformed.
    const struct {
        std::string head;
        const char* status;
    } cases[] = {
        {post + "Content-Length: 1073741824\r\n\r\n", "413"},
        {post + "Content-Length: 65537\r\n\r\n", "413"},
        {post + "Content-Length: 99999999999999999999999\r\n\r\n", "413"},
        {post + "Transfer-Encoding: chunked\r\n\r\n", "411"},
        {post + "Cookie: " + std::string(20'000, 'c') + "\r\n\r\n", "431"},
        {post + "Content-Length: ten\r\n\r\n", "400"},
    };
    auto services = Start();
    for (const auto& [head, status] : cases) {
        Client greedy(services->Port());
        greedy.Send(head + "blog_by_tag=1");
        const std::string answer = greedy.ReadAnswer(Clock::now() + 5s);
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + status + " "))
            << head.substr(0, 80) << ": " << answer;
    }
}

TEST_F(ServicesServerTest, AFailingHandlerAnswersAPlainErrorAndLogsWhy) {
    auto services = Start();
    Client client(services->Port());
    client.Send("POST /fails/ HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    const std::string answer = client.ReadAnswer(Clock::now() + 5s);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 500 ")) << answer;
    EXPECT_EQ(answer.find("secret"), std::string::npos) << answer;
    services.reset();  // its thread has written the log
    EXPECT_NE(log_.str().find("secret path /srv/news broke"), std::string::npos);
}

// The whole answer leaves at once: a kept connection's next answer does not wait for the
// client's acknowledgement of its head.
TEST_F(ServicesServerTest, EveryAnswerOnAKeptConnectionArrivesInOnePiece) {
    auto services = Start();
    Client client(services->Port());
    for (int round = 0; round < 3; ++round) {
        client.Send(kNewsRequest);
        // A single read must hold both the status line and the end of the JSON; an answer sent as
        // head and body apart would usually give the head alone.
        const std::string first = client.ReadOnce(5000ms);
        ASSERT_TRUE(first.starts_with("HTTP/1.1 200 ") && first.ends_with("\"tappolo\"}}"))
            << "round " << round << " began with: " << first;
    }
}

// Where the process may hold few sockets, a crowd of idle ones makes room for those who ask.
TEST_F(ServicesServerTest, BeyondItsConnectionsTheLongestIdleMakesRoom) {
    GateLimits limits;
    limits.connections = 20;
    auto services = Start(limits);
    // 40 idle connections and the asking one make 41 against a limit of 20, so at least the 20
    // oldest have to go while the newest idle one stays.
    auto idle = Connect(services->Port(), 40);
    Client asking(services->Port());
    asking.Send(kNewsRequest);
    EXPECT_TRUE(asking.ReadAnswer(Clock::now() + 5s).starts_with("HTTP/1.1 200 "));
    EXPECT_TRUE(engine::test::RealTimeDeadline(2s).StepUntil(
        [&] {
            return std::all_of(idle.begin(), idle.begin() + 20,
                               [](auto& c) { return c->Closed(); });
        },
        [] {}));
    EXPECT_FALSE(idle.back()->Closed());
}

// Holds this many sockets on both ends in one process.
bool RaiseOpenFileLimit(rlim_t wanted) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < wanted) {
        // A process may raise its soft limit up to the hard one without privileges. With a hard
        // limit of 1024 and 2048 wanted this asks for 1024 and the function returns false, so the
        // caller skips its test.
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur >= wanted;
}

TEST_F(ServicesServerTest, IdleAndSlowClientsTimeOutWhileEveryoneElseIsAnswered) {
    if (!RaiseOpenFileLimit(2048)) {
        GTEST_SKIP() << "this test holds about 1,500 sockets";
    }
    GateLimits limits;
    limits.idle = 3s;
    limits.request = 2s;
    auto services = Start(limits);
    // 500 idle, 20 slow and 200 normal clients are 720 connections, and with both ends in this
    // process 1,440 sockets.
    auto idle = Connect(services->Port(), 500);
    auto slow = Connect(services->Port(), 20);
    auto normal = Connect(services->Port(), 200);
    for (const auto& client : slow) {
        client->Send("POST /quondrel/ HTTP/1.1\r\nHost: ");
    }
    // Every normal client sends at once; the slow ones go on with a byte every 200 ms.
    std::vector<Clock::time_point> sent;
    for (const auto& client : normal) {
        ASSERT_TRUE(client->connected());
        client->Send(kNewsRequest);
        sent.push_back(Clock::now());
    }
    // The largest duration marks a client still without an answer; left in place it also fails the
    // one-second check below.
    std::vector<Clock::duration> waited(normal.size(), Clock::duration::max());
    auto nextDrip = Clock::now();
    engine::test::RealTimeDeadline(5s).StepUntil(
        [&] {
            return std::none_of(waited.begin(), waited.end(),
                                [](auto wait) { return wait == Clock::duration::max(); });
        },
        [&] {
            for (std::size_t i = 0; i < normal.size(); ++i) {
                if (waited[i] == Clock::duration::max() && normal[i]->HasWholeAnswer()) {
                    waited[i] = Clock::now() - sent[i];
                }
            }
            if (Clock::now() >= nextDrip) {
                for (const auto& client : slow) {
                    client->Send("s");
                }
                // Counted from the planned time, not from now, so a late pass does not stretch the
                // pace.
                nextDrip += 200ms;
            }
        });
    for (std::size_t i = 0; i < normal.size(); ++i) {
        EXPECT_LT(waited[i], 1s) << "client " << i << " waited too long or got no answer";
        EXPECT_TRUE(normal[i]->received().starts_with("HTTP/1.1 200 ")) << normal[i]->received();
    }
    // Then the server lets go of everyone who did not finish a request.
    const auto closed = [](const auto& clients) {
        return std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->Closed(); });
    };
    EXPECT_TRUE(
        engine::test::RealTimeDeadline(10s).StepUntil([&] { return closed(idle) && closed(slow); },
                                                      [&] {
                                                          // The slow clients keep dripping, so they are closed
                                                          // in time only if fresh bytes do not extend the time
                                                          // for a request.
                                                          for (const auto& client : slow) {
                                                              client->Send("s");
                                                          }
                                                          std::this_thread::sleep_for(100ms);
                                                      }));
}

}  // namespace
}  // namespace services_tool
