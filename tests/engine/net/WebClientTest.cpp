/*
 * Drives WebClient against a real HTTP server on the loopback interface and checks how requests
 * end: result, status, body, error text and the client's view of reachability. The tests start a
 * request, call Poll until it reports itself done and then read it. Failures come from bad
 * addresses, a closed port, a route that stays silent and a name lookup that hangs. The last two
 * tests destroy the client while a request is still running.
 */
#include "engine/net/WebClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "tests/engine/RealTimeDeadline.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/StalledLookup.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Result = WebRequest::Result;

// Polls the way the frame loop does.
void PollUntilDone(WebClient& client, const WebRequest& request) {
    // A fatal assertion in a helper leaves only the helper: after a timeout the failure is
    // recorded, yet the calling test goes on with an unfinished request.
    ASSERT_TRUE(test::RealTimeDeadline().StepUntil([&] { return request.IsDone(); },
                                                   [&] { client.Poll(); }))
        << "no answer for " << request.Url();
}

// A port that was free a moment ago and that nothing listens on.
std::string ClosedPortUrl() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address has port 0, which makes bind pick a free port; getsockname then reads
    // which one. Closing the socket gives it back, so a connection there is refused as long as
    // nobody else takes the port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

class WebClientTest : public ::testing::Test {
  protected:
    void AddRoutes(httplib::Server& server) {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello glimbo", "text/plain");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("boom", "text/plain");
        });
        server.Get("/limit", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(WebRequest::kMaxBodyBytes, 'x'), "text/plain");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(WebRequest::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        // Holds the handler until the server shuts down, so a request to this route has to end by
        // its timeout or with its client.
        server.Get("/silent", [this](const httplib::Request&, httplib::Response&) {
            server_.WaitUntilStopping();
        });
        // Sends back what arrived, so the test reads the server's view from the answer.
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            nlohmann::json echo;
            echo["contentType"] = request.get_header_value("Content-Type");
            echo["fields"] = nlohmann::json::array();
            for (const auto& [name, value] : request.params) {
                echo["fields"].push_back({name, value});
            }
            response.set_content(echo.dump(), "application/json");
        });
    }

    // Members are destroyed in reverse order: client_ goes before server_, so it still has its
    // server while it shuts down.
    test::LoopbackServer server_{[this](httplib::Server& server) { AddRoutes(server); }};
    WebClient client_;
};

TEST_F(WebClientTest, GetReportsResultStatusAndBody) {
    struct Case {
        const char* path;
        Result result;
        long status;
        std::string body;
        std::string error;
    };
    // The size limit is inclusive: a body of 1048576 bytes arrives whole, one byte more is
    // refused. The refused body is dropped and the result is a connection error, though the status
    // 200 that came before it is kept.
    const Case cases[] = {
        {"/hello", Result::Success, 200, "hello glimbo", ""},
        {"/fail", Result::ProtocolError, 500, "boom", "HTTP status 500"},
        {"/missing", Result::ProtocolError, 404, "", "HTTP status 404"},
        {"/limit", Result::Success, 200, std::string(WebRequest::kMaxBodyBytes, 'x'), ""},
        {"/huge", Result::ConnectionError, 200, "", "answer larger than 1048576 bytes refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = client_.Get(server_.Url(c.path));
        PollUntilDone(client_, *request);
        EXPECT_EQ(request->GetResult(), c.result);
        EXPECT_EQ(request->IsSuccess(), c.result == Result::Success);
        EXPECT_EQ(request->Status(), c.status);
        // The size check prints two short numbers on a mismatch; EXPECT_TRUE on the next line
        // keeps megabyte bodies out of the log.
        EXPECT_EQ(request->Body().size(), c.body.size());
        EXPECT_TRUE(request->Body() == c.body);
        EXPECT_EQ(request->Error(), c.error);
        // The server answered every one of them.
        EXPECT_EQ(client_.GetReachability(), Reachability::Reachable);
    }
    EXPECT_EQ(client_.RunningCount(), 0u);
}

TEST_F(WebClientTest, FailuresWithoutAnAnswerAreConnectionErrors) {
    struct Case {
        std::string url;
        std::chrono::milliseconds timeout;
        std::string errorMentions;
        Reachability reachability;
    };
    // The order matters: all cases share client_, whose reachability starts as Unknown, so the two
    // bad addresses have to come before the first case that changes it.
    const Case cases[] = {
        // A bad address says nothing about the network.
        {"not a url", 10s, "URL", Reachability::Unknown},
        {"file:///etc/passwd", 10s, "file", Reachability::Unknown},
        {ClosedPortUrl(), 10s, "connect", Reachability::Unreachable},
        {server_.Url("/silent"), 500ms, "timed out", Reachability::Unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = client_.Get(c.url, c.timeout);
        PollUntilDone(client_, *request);
        EXPECT_EQ(request->GetResult(), Result::ConnectionError);
        EXPECT_FALSE(request->IsSuccess());
        EXPECT_EQ(request->Status(), 0);
        EXPECT_TRUE(request->Body().empty());
        EXPECT_NE(request->Error().find(c.errorMentions), std::string::npos) << request->Error();
        EXPECT_EQ(client_.GetReachability(), c.reachability);
    }
}

TEST_F(WebClientTest, FormFieldsArriveIntactAndInOrder) {
    // Names and values hold the characters that separate form fields (& and =), others that need
    // escaping (space, %, +), multi-byte UTF-8 and an empty value. A plus sent unescaped would
    // arrive as a space.
    const FormFields fields = {
        {"code", "a&b=c d"},
        {"naam met spatie", "Glimbo's fruit: 100% + 5"},
        {"tekst", "grüße, 🍇, ÿ"},
        {"leeg", ""},
        {"=&?", "#/"},
    };
    auto request = client_.PostForm(server_.Url("/echo"), fields);
    PollUntilDone(client_, *request);
    ASSERT_TRUE(request->IsSuccess()) << request->Error();

    const auto echo = nlohmann::json::parse(request->Body());
    EXPECT_EQ(echo["contentType"], "application/x-www-form-urlencoded");
    // The server keeps fields sorted by name; compare as such.
    std::multimap<std::string, std::string> received;
    for (const auto& field : echo["fields"]) {
        received.emplace(field[0], field[1]);
    }
    const std::multimap<std::string, std::string> sent(fields.begin(), fields.end());
    EXPECT_EQ(received, sent);
}

TEST_F(WebClientTest, OnDoneRunsOnceFromPollOrAtOnceWhenAlreadyDone) {
    auto request = client_.Get(server_.Url("/hello"));
    int calls = 0;
    // A callback set on a running request waits for Poll: calls is still 0 below even if the
    // server has answered by then. The extra Poll after the end must not run it again.
    request->OnDone([&](const WebRequest& done) {
        ++calls;
        EXPECT_EQ(&done, request.get());
        EXPECT_TRUE(done.IsDone());
    });
    EXPECT_EQ(calls, 0);
    PollUntilDone(client_, *request);
    client_.Poll();
    EXPECT_EQ(calls, 1);

    int lateCalls = 0;
    // The request is already done, so OnDone has to run this callback itself before it returns; no
    // Poll follows.
    request->OnDone([&](const WebRequest&) { ++lateCalls; });
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(WebClientTest, CallbackMayStartTheNextRequest) {
    std::shared_ptr<WebRequest> second;
    auto first = client_.Get(server_.Url("/fail"));
    // The callback runs inside client_.Poll and adds a request to the same client, so Poll must
    // cope with new requests while it delivers finished ones.
    first->OnDone([&](const WebRequest&) { second = client_.Get(server_.Url("/hello")); });
    PollUntilDone(client_, *first);
    ASSERT_NE(second, nullptr);
    PollUntilDone(client_, *second);
    EXPECT_EQ(second->Body(), "hello glimbo");
}

TEST_F(WebClientTest, ProbeRefreshesReachability) {
    EXPECT_EQ(client_.GetReachability(), Reachability::Unknown);
    // Before any request has ended, Unknown counts as reachable.
    EXPECT_TRUE(client_.IsInternetReachable());

    auto lost = client_.Probe(ClosedPortUrl());
    PollUntilDone(client_, *lost);
    EXPECT_FALSE(client_.IsInternetReachable());

    auto found = client_.Probe(server_.Url("/hello"));
    PollUntilDone(client_, *found);
    EXPECT_TRUE(found->IsSuccess());
    // The route sends text, but a probe leaves the body empty: it tells whether the host answers,
    // not what it says.
    EXPECT_TRUE(found->Body().empty());
    EXPECT_EQ(client_.GetReachability(), Reachability::Reachable);
}

TEST_F(WebClientTest, RequestsOutlivingTheClientEndAsCancelled) {
    std::shared_ptr<WebRequest> request;
    bool called = false;
    {
        // The inner scope destroys the client while the server still holds the request. The shared
        // pointer keeps the request readable afterwards, but its callback must not run, as what a
        // callback captured may be gone by then.
        WebClient client;
        request = client.Get(server_.Url("/silent"));
        request->OnDone([&](const WebRequest&) { called = true; });
        client.Poll();
        EXPECT_EQ(client.RunningCount(), 1u);
    }
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_FALSE(called);
}

// A quit comes after the last save; it must not then hang on a host that cannot be reached.
TEST(WebClientShutdownTest, NeverWaitsForANameLookupInFlight) {
    std::optional<test::StalledLookup> stalled(std::in_place);
    auto client = std::make_unique<WebClient>();
    auto request = client->Get(std::string("http://news") + test::StalledLookup::kStalledDomain);
    // Without this wait the client could be destroyed before the lookup began, and the test would
    // prove nothing.
    ASSERT_TRUE(test::RealTimeDeadline().StepUntil(
        [] { return test::StalledLookup::Hanging() > 0; }, [&] { client->Poll(); }));

    std::atomic<bool> shutDown = false;
    // The destructor runs on a second thread, so that a hanging shutdown shows up as an expired
    // deadline and does not block the test.
    std::thread quit([&] {
        client.reset();
        shutDown = true;
    });
    // The lookup hangs for as long as the test holds it: only a shutdown that leaves it
    // behind can end first.
    const bool withoutWaiting =
        test::RealTimeDeadline(10s).StepUntil([&] { return shutDown.load(); }, [] {});
    // Release the lookup before joining: if the destructor did wait for it, the join would block
    // for ever in the other order. The outcome is already stored, so the release cannot change it.
    stalled.reset();
    quit.join();
    EXPECT_TRUE(withoutWaiting);
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
}

}  // namespace
}  // namespace engine
