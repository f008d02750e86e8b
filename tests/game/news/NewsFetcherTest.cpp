/*
 * Plays the main scene's news button from end to end: a post is served over HTTP on the loopback
 * address, the game is launched against it, and script commands press, scroll and close the panel.
 * Settings are written before the launch, which starts the news check; its answer lights the
 * alert, and a press then fetches the post and stores its id in the save. Game time moves by
 * script while web answers arrive in real time, so the helpers wait for the web between steps.
 * Tests that need slow or broken answers run a server of their own.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Paths.h"
#include "engine/driver/PlayScript.h"
#include "engine/net/Web.h"
#include "engine/ui/ScrollingText.h"
#include "engine/ui/TextureCache.h"
#include "game/news/NewsFetcher.h"
#include "tests/app/ChildProcess.h"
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
        services_ = std::make_unique<ServicesLoopback>(
            [dir = servicesDir()](services_tool::ServicesServer& server) {
                services_tool::AddServiceRoutes(server, dir);
            });
        // The run's web client remembers the last answer, and an earlier test's request may
        // still be out: let it end first, then start every test online.
        AwaitWeb();
        AwaitWeb(engine::Web().Probe(services_->Url("/")));
    }

    std::filesystem::path servicesDir() const { return dataDir_ / "services"; }

    void Publish(const nlohmann::json& post) {
        // The id names the file, so post 7 goes to 7.json and a second post with the same id
        // replaces the first.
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
        // The first frames send the check; the wait after its answer gives the game time to act on
        // it.
        Run("frames 3\n");
        AwaitWeb();
        Run("wait 2\n");
    }

    // A tap where the player sees the button, so nothing may lie over it.
    void PressNews() {
        // The reply has the form "OpenNewsUI: x y w h". Cutting off the name leaves four numbers,
        // and a swipe that starts and ends at the centre serves as the tap.
        std::istringstream rect(
            Run("where OpenNewsUI\n").substr(std::string("OpenNewsUI: ").size()));
        float x = 0, y = 0, w = 0, h = 0;
        rect >> x >> y >> w >> h;
        const std::string centre = std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
        Run("swipe " + centre + " " + centre + "\nframes 1\n");
        AwaitWeb();
        Run("frames 2\n");
    }

  public:
    // Public because TexturesForAShot is a free function and can't reach the protected members.
    void Shoot(const std::filesystem::path& png) { Run("shot " + png.string() + "\n"); }

  protected:
    static int Entries() {
        // A missing list gives -1, so a test that expects 0 entries doesn't pass when the list
        // isn't there.
        engine::GameObject* items = engine::PlayScript::Find("ItemsTransform", true);
        return items ? int(items->children().size()) : -1;
    }

    using ServicesLoopback = engine::test::BasicLoopbackServer<services_tool::ServicesServer>;
    // It lives as long as the fixture, so a test that calls TearDown to quit the game finds the
    // services still running at the next launch.
    std::unique_ptr<ServicesLoopback> services_;
};

// Post 9 has the highest id but another tag, so 7 is the newest that counts; the cut-off JSON file
// mustn't keep the others from being served.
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

TEST_F(NewsFetcherTest, LaterPressesShowTheSameOneEntryWithoutAskingAgain) {
    Publish({{"id", 3}, {"tag", "tappolo"}, {"blog", "Season 3 is here"}});
    UseNewsHost(services_->Url("/"));  // a trailing slash still asks for /quondrel/
    Start();
    // The capture starts after the launch, so the news check's own answer isn't counted with the
    // presses.
    engine::LogCapture log;
    for (int press = 0; press < 10; ++press) {
        PressNews();
        Run("tap CloseNews\nframes 1\n");
    }
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Run("print blogShortDescription\n"), "blogShortDescription: Season 3 is here\n");
    int answers = 0;
    for (const auto& line : log.Lines()) {
        answers += line.text.rfind("Response: ", 0) == 0;
    }
    EXPECT_EQ(answers, 1);
}

TEST_F(NewsFetcherTest, APostThatArrivesLateReplacesTheOfflineText) {
    // Read on the server's thread, hence atomic, and declared before the server so that it
    // outlives the handler that refers to it.
    std::atomic<bool> answer = false;
    engine::test::LoopbackServer slow([&](httplib::Server& server) {
        server.set_keep_alive_max_count(1);
        server.Post("/quondrel/", [&](const httplib::Request& request, httplib::Response& reply) {
            // The check, marked by check_new, is answered at once so that Start can finish; the
            // fetch after a press is held until the test sets answer.
            while (!answer && request.has_param("check_new") == false) {
                std::this_thread::sleep_for(5ms);
            }
            reply.set_content(R"({"data": {"id": 4, "blog": "Worth the wait"}})",
                              "application/json");
        });
    });
    UseNewsHost(slow.Url(""));
    Start();
    // PressNews would wait for the held fetch, so plain taps are used. The second press comes
    // while the first fetch is still out and shows the offline text.
    Run("tap OpenNewsUI\nframes 2\ntap CloseNews\ntap OpenNewsUI\nframes 2\n");
    EXPECT_EQ(Run("print blogShortDescription\n"),
              "blogShortDescription: Server seems to be offline! Try again later..\n");
    answer = true;
    AwaitWeb();
    Run("frames 2\n");
    // One entry means that the post took the offline text's place and wasn't added below it.
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Run("print blogShortDescription\n"), "blogShortDescription: Worth the wait\n");
}

// A visit to a game ends the main scene's news check: requests do not pile up, and no answer
// comes to the news button that went with the scene.
TEST_F(NewsFetcherTest, LeavingTheSceneEndsItsRequestUnanswered) {
    std::atomic<bool> answer = false;
    std::atomic<int> asked = 0;
    engine::test::LoopbackServer held([&](httplib::Server& server) {
        server.Post("/quondrel/", [&](const httplib::Request&, httplib::Response& reply) {
            ++asked;
            while (!answer) {
                std::this_thread::sleep_for(5ms);
            }
            reply.set_content(R"({"data": {"id": 4, "blog": "Too late"}})", "application/json");
        });
    });
    UseNewsHost(held.Url(""));
    // Here the check itself is held, and Start would wait for it in vain.
    Launch();
    Run("frames 3\n");
    engine::test::RealTimeDeadline().StepUntil([&] { return asked > 0; },
                                               [] { engine::Web().Poll(); });
    ASSERT_EQ(engine::Web().RunningCount(), 1u);
    Run("scene glimbojack\n");
    EXPECT_EQ(engine::Web().RunningCount(), 0u);
    // Frees the handler from its loop, so that the server can stop.
    answer = true;
}

TEST_F(NewsFetcherTest, WithNoNewsHostTheButtonIsGoneAndNothingIsAsked) {
    engine::LogCapture log;
    Launch();  // the shipped settings name no news service
    EXPECT_EQ(engine::Web().RunningCount(), 0u);
    Run("wait 3\n");
    EXPECT_EQ(Run("active OpenNewsUI\nactive newsAlert\n"),
              "OpenNewsUI: false\nnewsAlert: false\n");
    EXPECT_EQ(engine::Web().RunningCount(), 0u);
    EXPECT_FALSE(log.Contains("Error: "));
}

TEST_F(NewsFetcherTest, TheShippedServicesGreetANewPlayerWithAWelcomePost) {
    const auto tool = std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo-services";
    // Port 0 lets the system pick a free one; the program prints its address, which is cut out
    // below up to the end of the line.
    testing::ChildProcess services({tool.string(), "--port", "0", "--data",
                                    (engine::Paths::AssetsDir() / "services").string()});
    ASSERT_TRUE(services.Started());
    const std::string printed = services.WaitForOutput("\n");
    const std::size_t at = printed.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << printed;
    UseNewsHost(printed.substr(at, printed.find('\n', at) - at));
    Start();
    EXPECT_EQ(Run("active newsAlert\n"), "newsAlert: true\n");
    PressNews();
    EXPECT_THAT(Run("print blogShortDescription\n"),
                ::testing::StartsWith("blogShortDescription: Welcome to Glimbo!\n"));
    EXPECT_EQ(ReadSave().lastNewsID, 1);
}

// A post of many numbered lines, in a panel that shows a page of them.
std::string NumberedLines(int count) {
    std::string text;
    for (int line = 0; line < count; ++line) {
        // A newline ends the last line too, so a count of 5000 gives 5001 lines, the last one
        // empty.
        text += "line " + std::to_string(line) + "\n";
    }
    return text;
}

TEST_F(NewsFetcherTest, ALongPostShowsAPageAndScrollsByDragAndKeys) {
    Publish({{"id", 8}, {"tag", "tappolo"}, {"blog", NumberedLines(5000)}});
    UseNewsHost(services_->Url(""));
    Start();
    PressNews();
    engine::GameObject* post = engine::PlayScript::Find("blogShortDescription", true);
    auto* text = post ? post->GetComponent<engine::ScrollingText>() : nullptr;
    ASSERT_NE(text, nullptr);
    const std::size_t page = text->pageLines();
    ASSERT_GT(page, 10u);
    EXPECT_EQ(text->firstLine(), 0u);

    // Page down moves by a page less one line, so that one line stays in view. With 21 lines to a
    // page it goes to 20, the down key to 21, and two up keys to 19.
    Run("key pagedown\nkey down\n");
    EXPECT_EQ(text->firstLine(), page);
    Run("key up\nkey up\n");
    EXPECT_EQ(text->firstLine(), page - 2);
    Run("key end\n");
    EXPECT_EQ(text->firstLine(), 5001 - page)
        << "the last page is full: 5000 lines and an empty one";
    Run("key pagedown\n");
    EXPECT_EQ(text->firstLine(), 5001 - page);
    Run("key home\n");
    EXPECT_EQ(text->firstLine(), 0u);

    // Dragging the text up by five lines' height brings five more lines into view.
    std::istringstream where(Run("where blogShortDescription\n"));
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;
    where >> name >> x >> y >> w >> h;
    // The box's height over its lines gives the height of one. In these coordinates y grows
    // upwards, so the drag ends at the larger y.
    const float lineHeight = h / page;
    const float middle = x + w / 2;
    Run("swipe " + std::to_string(middle) + " " + std::to_string(y + 100) + " " +
        std::to_string(middle) + " " + std::to_string(y + 100 + 5 * lineHeight) + "\n");
    EXPECT_EQ(text->firstLine(), 5u);
}

// The panel's text box holds about 21 lines of print.
constexpr std::uint64_t kMostLinesOnAPage = 30;

// Textures a screenshot of the main scene with the news open makes.
std::uint64_t TexturesForAShot(NewsFetcherTest& test, const std::filesystem::path& png) {
    // The counter is a running total, so the difference is what this shot added.
    const std::uint64_t before = engine::TextureCache::Get().created();
    test.Shoot(png);
    return engine::TextureCache::Get().created() - before;
}

TEST_F(NewsFetcherTest, ALongPostIsDrawnForWhatCanBeSeenOnly) {
    Publish({{"id", 1}, {"tag", "tappolo"}, {"blog", "A short post"}});
    UseNewsHost(services_->Url(""));
    Start();
    PressNews();
    const std::uint64_t shortPost = TexturesForAShot(*this, dataDir_ / "short.png");
    TearDown();

    // 128 KB of words, and one word longer than a line.
    std::string words;
    while (words.size() < 128 * 1024) {
        words += "glimbos grow on trees in the orchard ";
    }
    Publish({{"id", 2}, {"tag", "tappolo"}, {"blog", std::string(300, 'w') + " " + words}});
    Start();
    PressNews();
    const std::uint64_t longPost = TexturesForAShot(*this, dataDir_ / "long.png");
    // The short post's count stands for the rest of the screen. A texture for each line of the
    // long post would go far past the margin of 30.
    EXPECT_LE(longPost, shortPost + kMostLinesOnAPage);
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
    // The alert lights without an answer too, so the player can open the panel and learn that the
    // service is offline.
    EXPECT_EQ(Run("active newsAlert\n"), "newsAlert: true\n");
    PressNews();
    EXPECT_EQ(Entries(), 0);  // the failed fetch shows nothing yet
    Run("tap CloseNews\n");
    PressNews();
    EXPECT_EQ(Run("print blogShortDescription\n"),
              "blogShortDescription: Server seems to be offline! Try again later..\n");
    EXPECT_EQ(ReadSave().lastNewsID, 0);
}

// One way for the service to answer badly. The name becomes part of the test's name, so it is made
// of letters and digits; an empty answer function means that no reply is sent; logged is text that
// must turn up in the log.
struct BadAnswer {
    const char* name;
    std::function<void(httplib::Response&)> answer;
    const char* logged;
};

class NewsBadAnswerTest : public NewsFetcherTest, public ::testing::WithParamInterface<BadAnswer> {
  protected:
    void TearDown() override {
        // The timeout is static, so the short one set for the silent server would carry over to
        // later tests.
        NewsFetcher::answerTimeout = engine::WebRequest::kDefaultTimeout;
        NewsFetcherTest::TearDown();
    }

    // Set once the server is constructed; the handler needs it to wait, and the game sends no
    // request before that.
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
        // The redirect loop starts with a POST, and a client may follow the redirect with a GET,
        // so both lead to the same answer.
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
    Run("tap CloseNews\n");
    // The first press starts the fetch that fails, and the second one shows the offline text.
    PressNews();
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_EQ(Run("print blogShortDescription\n"),
              "blogShortDescription: Server seems to be offline! Try again later..\n");
    EXPECT_EQ(ReadSave().lastNewsID, 0);
}

void Json(httplib::Response& response, const std::string& body) {
    response.set_content(body, "application/json");
}

// The large ids would pass as 32-bit numbers if they were merely cut down: 18446744073709551615 is
// 2^64 - 1 and would become -1, 18446744071562067968 is 2^64 - 2^31 and would become the lowest
// value, and 4294967296 is 2^32 and would become 0. The id 7.0 is refused for its type, not its
// value.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewsBadAnswerTest,
    ::testing::Values(
        BadAnswer{"NotJson", [](auto& r) { Json(r, "<html>sorry</html>"); },
                  "Failed to parse JSON: "},
        BadAnswer{"IdIsText", [](auto& r) { Json(r, R"({"data": {"id": "7", "blog": "x"}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{"BlogIsNumber", [](auto& r) { Json(r, R"({"data": {"id": 7, "blog": 5}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{
            "IdAllOnesIn64Bits",
            [](auto& r) { Json(r, R"({"data": {"id": 18446744073709551615, "blog": "x"}})"); },
            "Failed to parse JSON: "},
        BadAnswer{
            "IdWrapsToInt32Min",
            [](auto& r) { Json(r, R"({"data": {"id": 18446744071562067968, "blog": "x"}})"); },
            "Failed to parse JSON: "},
        BadAnswer{"IdIsFraction", [](auto& r) { Json(r, R"({"data": {"id": 7.0, "blog": "x"}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{"IdBeyond32Bits",
                  [](auto& r) { Json(r, R"({"data": {"id": 4294967296, "blog": "x"}})"); },
                  "Failed to parse JSON: "},
        BadAnswer{"OverOneMegabyte",
                  [](auto& r) {
                      // The blog alone has 1048576 characters, so the JSON around it takes the
                      // body over a megabyte. It is otherwise a sound answer.
                      Json(r,
                           R"({"data": {"id": 7, "blog": ")" + std::string(1 << 20, 'x') + "\"}}");
                  },
                  "Error: "},
        BadAnswer{"ServerError",
                  [](auto& r) {
                      // The body has the form of a good answer, so the status alone must cause the
                      // refusal.
                      r.status = 500;
                      Json(r, R"({"data": {"id": 7, "blog": "x"}})");
                  },
                  "Error: HTTP status 500"},
        BadAnswer{"RedirectLoop", [](auto& r) { r.set_redirect("/quondrel/"); }, "Error: "},
        BadAnswer{"NoAnswerInTime", nullptr, "Error: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
