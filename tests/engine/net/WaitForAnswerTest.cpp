/*
 * Runs a coroutine that fetches a page from a loopback server and suspends until the answer is in,
 * while the test steps frames until the body has arrived.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/WaitForAnswer.h"
#include "engine/net/Web.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/RealTimeDeadline.h"
#include "tests/engine/net/LoopbackServer.h"

namespace engine {
namespace {

class Caller : public Component {};

class WaitForAnswerTest : public testing::EngineTest {};

TEST_F(WaitForAnswerTest, ASequenceResumesWithTheAnswerOnTheMainThread) {
    test::LoopbackServer server([](httplib::Server& routes) {
        routes.set_keep_alive_max_count(1);  // the run-long client would hold the line open
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hi there", "text/plain");
        });
    });
    std::string body;
    Caller& caller = GameObject::Create("caller").AddComponent<Caller>();
    // The lambda captures nothing, because its temporary is gone after this statement while the
    // coroutine goes on; parameters live in the coroutine's own frame. The URL is copied, and body
    // refers to the test's local.
    caller.StartRoutine([](std::string url, std::string& body) -> Routine {
        auto request = Web().Get(url);
        co_await WaitForAnswer(request);
        body = request->Body();
    }(server.Url("/hello"), body));
    EXPECT_TRUE(
        test::RealTimeDeadline().StepUntil([&] { return !body.empty(); }, [&] { Frames(1); }));
    EXPECT_EQ(body, "hi there");
}

}  // namespace
}  // namespace engine
