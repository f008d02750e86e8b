/*
 * Serves news posts from a folder over loopback and asks for the newest one as the game would.
 * Tests write post files, start the service and compare its answer, which depends on the highest
 * id among the posts it accepts. One test surrounds a good post with files that must be skipped;
 * the other changes files while the service runs, to see when they are read again.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/engine/ScratchFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace services_tool {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The news service as the game meets it, serving posts from a folder.
class NewsPostsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Post 7 is the good one that both tests fall back on. Its author field must not show up
        // in the answer.
        std::filesystem::create_directories(news_);
        Write("7.json", R"({"id": 7, "tag": "tappolo", "blog": "Glimbos are ripe!",
                           "author": {"name": "not for the game"}})");
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(news_ / name, std::ios::binary) << text;
    }

    // The routes take the parent folder, since the posts lie in its news subfolder.
    void Start() {
        services_ = std::make_unique<engine::test::BasicLoopbackServer<ServicesServer>>(
            [this](ServicesServer& server) { AddServiceRoutes(server, news_.parent_path(), log_); },
            GateLimits{}, log_);
    }

    // The newest post the service hands the game; fails the test on anything but a plain answer.
    json AskNewest() {
        httplib::Client client("127.0.0.1", services_->Port());
        client.set_read_timeout(5s);
        auto result = client.Post("/quondrel/", "blog_by_tag=1&tag=tappolo",
                                  "application/x-www-form-urlencoded");
        if (!result) {
            ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
            return {};
        }
        EXPECT_EQ(result->status, 200) << result->body;
        EXPECT_FALSE(result->has_header("EXCEPTION_WHAT"));
        // An answer without "data" becomes null, which equals no post a test expects.
        return json::parse(result->body, nullptr, false).value("data", json());
    }

    const std::filesystem::path news_ = engine::testing::ScratchFolder("news-posts") / "news";
    std::ostringstream log_;
    // Declared last so that it is destroyed first: the running server still uses news_ and log_.
    std::unique_ptr<engine::test::BasicLoopbackServer<ServicesServer>> services_;
};

TEST_F(NewsPostsTest, PostsTheGameCannotTakeAreSkippedWithOneLogLineEach) {
    // With its closing brackets added below, this is valid JSON, so deep.json must be skipped for
    // its depth and not for its syntax.
    const std::string deep(100'000, '[');
    const std::string skipped[] = {"tag-number.json", "tag-null.json",   "folder.json",
                                   "fifo.json",       "id-33-bits.json", "deep.json",
                                   "big.json",        "broken.json",     "views-text.json"};
    // The bad posts with a usable id carry 9, above the good post's 7, so one accepted by mistake
    // would be the newest and change the answer.
    Write("tag-number.json", R"({"id": 9, "tag": 5, "blog": "x"})");
    Write("tag-null.json", R"({"id": 9, "tag": null, "blog": "x"})");
    std::filesystem::create_directory(news_ / "folder.json");
    // Opening a pipe for reading normally waits for a writer, and none ever comes. A service that
    // tried would hang and run into the client's 5 second timeout.
    ASSERT_EQ(mkfifo((news_ / "fifo.json").c_str(), 0600), 0);
    // 4294967296 is 2 to the power 32, the first value that needs 33 bits.
    Write("id-33-bits.json", R"({"id": 4294967296, "tag": "tappolo", "blog": "x"})");
    Write("deep.json", R"({"id": 9, "tag": "tappolo", "blog": "x", "more": )" + deep +
                           std::string(deep.size(), ']') + "}");
    // The text alone is 1 MiB, so the whole file is slightly larger.
    Write("big.json",
          R"({"id": 9, "tag": "tappolo", "blog": ")" + std::string(1 << 20, 'x') + "\"}");
    Write("broken.json", R"({"id": )");
    Write("views-text.json", R"({"id": 9, "tag": "tappolo", "blog": "x", "views": "many"})");
    Start();
    // Asks three times while the log check below allows one line per file, so a skipped file must
    // not be reported again on each request.
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(AskNewest(),
                  json({{"id", 7}, {"tag", "tappolo"}, {"blog", "Glimbos are ripe!"}}));
    }
    services_.reset();  // its thread has written the log
    const std::string log = log_.str();
    for (const std::string& name : skipped) {
        std::size_t lines = 0;
        // Searching on from at + 1 steps past the match just counted; from `at` it would find the
        // same one forever.
        for (auto at = log.find(name); at != std::string::npos; at = log.find(name, at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 1u) << name << " in:\n" << log;
    }
}

TEST_F(NewsPostsTest, APostIsReadAgainOnlyWhenItsFileChanges) {
    Start();
    EXPECT_EQ(AskNewest()["blog"], "Glimbos are ripe!");

    // Rewritten behind the service's back, same size and time: still the post in memory.
    const auto written = std::filesystem::last_write_time(news_ / "7.json");
    // "gone!" is as long as "ripe!", so the size stays the same, and the line after puts the old
    // time back. Nothing is left by which the change could be noticed.
    Write("7.json", R"({"id": 7, "tag": "tappolo", "blog": "Glimbos are gone!",
                           "author": {"name": "not for the game"}})");
    std::filesystem::last_write_time(news_ / "7.json", written);
    EXPECT_EQ(AskNewest()["blog"], "Glimbos are ripe!");

    Write("8.json", R"({"id": 8, "tag": "tappolo", "blog": "Season 3"})");
    EXPECT_EQ(AskNewest()["blog"], "Season 3");
    // The longer text changes the size, so the rewrite shows even if both writes fall on the same
    // file time.
    Write("8.json", R"({"id": 8, "tag": "tappolo", "blog": "Season 3 is here"})");
    EXPECT_EQ(AskNewest()["blog"], "Season 3 is here");
    // With 8 gone its post must not be served from memory, and 7 is the newest again.
    std::filesystem::remove(news_ / "8.json");
    EXPECT_EQ(AskNewest()["id"], 7);
}

}  // namespace
}  // namespace services_tool
