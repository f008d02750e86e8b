#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/driver/PlayScript.h"
#include "engine/net/Web.h"
#include "game/news/NewsFetcher.h"
#include "tests/engine/RealTimeDeadline.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/LiveSession.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The news button against the local services program, serving posts from a folder.
class NewsFetcherTest : public testing::LiveSession {
  protected:
    void SetUp() override {
        LiveSession::SetUp();
        std::filesystem::create_directories(servicesDir() / "news");
        services_ = std::make_unique<engine::test::LoopbackServer>(
            [dir = servicesDir()](httplib::Server& server) {
                server.set_keep_alive_max_count(1);  // the run-long client would hold it open
                services_tool::AddServiceRoutes(server, dir);
            });
        // The run's web client remembers the last answer, and an earlier test's request to the
        // default hosts may still be out: let it fail first, then start every test online.
        AwaitWeb();
        AwaitWeb(engine::Web().Probe(services_->Url("/")));
    }

    std::filesystem::path servicesDir() const { return dataDir_ / "services"; }

    void Publish(const nlohmann::json& post) {
        std::ofstream(servicesDir() / "news" / (post["id"].dump() + ".json")) << post.dump();
    }

    void UseNewsHost(const std::string& host) {
        std::ofstream(dataDir_ / "settings.json") << nlohmann::json{{"newsHost", host}}.dump();
    }

    // Lets the web answers in, on a real-time deadline, without moving game time on.
    static void AwaitWeb(const std::shared_ptr<engine::WebRequest>& probe = nullptr) {
        engine::test::RealTimeDeadline().StepUntil(
            [&] { return engine::Web().RunningCount() == 0 && (!probe || probe->IsDone()); },
            [] { engine::Web().Poll(); });
        ASSERT_EQ(engine::Web().RunningCount(), 0u) << "the services did not answer";
    }

    // Launches into the main scene and lets the news check be answered.
    void Start() {
        Launch();
        Run("frames 3\n");
        AwaitWeb();
        Run("wait 2\n");
    }

    void PressNews() {
        Run("tap OpenNewsUI\nframes 1\n");
        AwaitWeb();
        Run("frames 2\n");
    }

    static int Entries() {
        engine::GameObject* items = engine::PlayScript::Find("ItemsTransform", true);
        return items ? int(items->children().size()) : -1;
    }

    std::unique_ptr<engine::test::LoopbackServer> services_;
};

TEST_F(NewsFetcherTest, AnUnreadPostLightsTheAlertAndStaysReadAfterARestart) {
    Publish({{"id", 7}, {"title", "Ripe"}, {"tag", "tappolo"}, {"blog", "Glimbos are ripe!"}});
    Publish({{"id", 5}, {"tag", "tappolo"}, {"blog", "an older post"}});
    Publish({{"id", 9}, {"tag", "othergame"}, {"blog", "not ours"}});
    std::ofstream(servicesDir() / "news" / "broken.json") << "{\"id\": ";
    UseNewsHost(services_->Url(""));
    Start();
    EXPECT_EQ(Run("active newsAlert\n"), "newsAlert: true\n");

    PressNews();
    EXPECT_EQ(Run("print blogShortDescription\nactive newsAlert\n"),
              "blogShortDescription: Glimbos are ripe!\nnewsAlert: false\n");
    EXPECT_EQ(ReadSave().lastNewsID, 7);

    TearDown();  // the player quits and comes back
    Start();
    EXPECT_EQ(Run("active newsAlert\n"), "newsAlert: false\n");
}

TEST_F(NewsFetcherTest, ASecondPressAddsTheSameEntryWithoutAskingAgain) {
    Publish({{"id", 3}, {"tag", "tappolo"}, {"blog", "Season 3 is here"}});
    UseNewsHost(services_->Url(""));
    Start();
    engine::LogCapture log;
    PressNews();
    Run("tap CloseNews\nframes 1\n");
    PressNews();
    EXPECT_EQ(Entries(), 2);
    int answers = 0;
    for (const auto& line : log.Lines()) {
        answers += line.text.rfind("Response: ", 0) == 0;
    }
    EXPECT_EQ(answers, 1);
}

TEST_F(NewsFetcherTest, EscapeClosesTheNewsPanel) {
    UseNewsHost(services_->Url(""));
    Start();
    PressNews();
    EXPECT_EQ(Run("active newsPanel\nkey escape\nactive newsPanel\n"),
              "newsPanel: true\nnewsPanel: false\n");
}

TEST_F(NewsFetcherTest, AnUnreachableServiceShowsTheOfflineTextAndKeepsTheSave) {
    UseNewsHost("http://127.0.0.1:1");
    Start();
    EXPECT_EQ(Run("active newsAlert\n"), "newsAlert: true\n");
    PressNews();
    EXPECT_EQ(Entries(), 0);  // the failed fetch shows nothing yet
    PressNews();
    EXPECT_EQ(Run("print blogShortDescription\n"),
              "blogShortDescription: Server seems to be offline! Try again later..\n");
    EXPECT_EQ(ReadSave().lastNewsID, 0);
}

struct BadAnswer {
    const char* name;
    std::function<void(httplib::Response&)> answer;
    const char* logged;
};

class NewsBadAnswerTest : public NewsFetcherTest, public ::testing::WithParamInterface<BadAnswer> {
  protected:
    void TearDown() override {
        NewsFetcher::answerTimeout = engine::WebRequest::kDefaultTimeout;
        NewsFetcherTest::TearDown();
    }

    engine::test::LoopbackServer* silentServer_ = nullptr;
};

TEST_P(NewsBadAnswerTest, GrantsNothingAndIsLogged) {
    engine::test::LoopbackServer bad([this](httplib::Server& server) {
        server.set_keep_alive_max_count(1);
        auto answer = [this](const httplib::Request&, httplib::Response& response) {
            if (!GetParam().answer) {
                silentServer_->WaitUntilStopping();
                return;
            }
            GetParam().answer(response);
        };
        server.Post("/quondrel/", answer);
        server.Get("/quondrel/", answer);
    });
    silentServer_ = &bad;
    UseNewsHost(bad.Url(""));
    if (!GetParam().answer) {
        // Only the silent server races the clock; a loaded machine may answer late.
        NewsFetcher::answerTimeout = 300ms;
    }
    engine::LogCapture log;
    Start();
    PressNews();
    PressNews();
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_EQ(Run("print blogShortDescription\n"),
              "blogShortDescription: Server seems to be offline! Try again later..\n");
    EXPECT_EQ(ReadSave().lastNewsID, 0);
}

void Json(httplib::Response& response, const std::string& body) {
    response.set_content(body, "application/json");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NewsBadAnswerTest,
    ::testing::Values(
        BadAnswer{"NotJson", [](auto& r) { Json(r, "<html>sorry</html>"); },
                  "Failed to parse JSON: "},
        BadAnswer{"IdIsText", [](auto& r) { Json(r, R"({"data": {"id": "7", "blog": "x"}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{"BlogIsNumber", [](auto& r) { Json(r, R"({"data": {"id": 7, "blog": 5}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{"IdBeyond32Bits",
                  [](auto& r) { Json(r, R"({"data": {"id": 4294967296, "blog": "x"}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{"OverOneMegabyte",
                  [](auto& r) {
                      Json(r,
                           R"({"data": {"id": 7, "blog": ")" + std::string(1 << 20, 'x') + "\"}}");
                  },
                  "Error: "},
        BadAnswer{"ServerError",
                  [](auto& r) {
                      r.status = 500;
                      Json(r, R"({"data": {"id": 7, "blog": "x"}})");
                  },
                  "Error: HTTP status 500"},
        BadAnswer{"RedirectLoop", [](auto& r) { r.set_redirect("/quondrel/"); }, "Error: "},
        BadAnswer{"NoAnswerInTime", nullptr, "Error: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
