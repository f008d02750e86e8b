/*
 * Tests the coupon service from its three sides: the command that adds and lists codes, the HTTP
 * route that redeems them, and the store under both. The fixture points the command and the server
 * at one data folder, so a code added by command can be spent over loopback and its remaining uses
 * listed again. Two tests race many threads for few uses, to prove that each use is paid once.
 */
#include <atomic>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/engine/ScratchFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tools/glimbo-services/CouponCommand.h"
#include "tools/glimbo-services/CouponStore.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace services_tool {
namespace {

using Loopback = engine::test::BasicLoopbackServer<ServicesServer>;

class CouponServiceTest : public ::testing::Test {
  protected:
    struct Run {
        int status;
        std::string out;
        std::string err;
    };

    // `glimbo-services coupon ...` on this test's folder.
    Run Command(std::vector<std::string> words) {
        words.insert(words.end(), {"--data", dataDir_.string()});
        // These pointers look into `words`, so it must be complete before this loop and stay
        // unchanged until the command returns.
        std::vector<const char*> argv;
        for (const std::string& word : words) {
            argv.push_back(word.c_str());
        }
        std::ostringstream out, err;
        const int status = RunCouponCommand(int(argv.size()), argv.data(), out, err);
        return {status, out.str(), err.str()};
    }

    // `uses` defaults to one, so a code added without it is spent by its first redemption.
    void Add(const std::string& code, const std::string& glimbos, const std::string& prestige,
             const std::string& uses = "1") {
        ASSERT_EQ(
            Command({"add", code, "--glimbos", glimbos, "--prestige", prestige, "--uses", uses})
                .status,
            0);
    }

    // The server keeps using dataDir_ and log_ of this fixture, so the returned pointer must go
    // before the fixture does. The tests hold it in a local variable.
    std::unique_ptr<Loopback> Start() {
        return std::make_unique<Loopback>(
            [this](ServicesServer& server) { AddServiceRoutes(server, dataDir_, log_); },
            GateLimits{}, log_);
    }

    // Builds a client for each call, so many threads can send at once without sharing a
    // connection.
    static httplib::Result Send(const Loopback& services, const std::string& code) {
        httplib::Client client("127.0.0.1", services.Port());
        client.set_read_timeout(30, 0);
        return client.Post("/coupon/", httplib::Params{{"code", code}});
    }

    const std::filesystem::path dataDir_ = engine::testing::ScratchFolder("coupon-service");
    std::ostringstream log_;
};

TEST_F(CouponServiceTest, CodesAreAddedOnceAndListed) {
    Add("GLIMBO500", "500", "0", "3");
    // Five characters of two UTF-8 bytes each, a negative amount and the largest 32-bit prestige,
    // to show that all three come back from the list unchanged.
    Add("\xd0\x9a\xd0\xa3\xd0\x9f\xd0\x9e\xd0\x9d", "-5", "2147483647");
    // The second add brings other amounts; the list below still shows 500, 0 and 3, so a refused
    // add does not overwrite.
    const Run taken = Command({"add", "GLIMBO500", "--glimbos", "9", "--prestige", "9"});
    EXPECT_EQ(taken.status, 1);
    EXPECT_NE(taken.err.find("exists already"), std::string::npos);
    EXPECT_EQ(Command({"list"}).out,
              "code\tglimbos\tprestige\tuses\n"
              "GLIMBO500\t500\t0\t3\n"
              "\xd0\x9a\xd0\xa3\xd0\x9f\xd0\x9e\xd0\x9d\t-5\t2147483647\t1\n");
}

TEST_F(CouponServiceTest, BadCommandsChangeNothing) {
    struct Case {
        std::vector<std::string> words;
        int status;
    };
    // Status 2 means the arguments themselves are refused: an option missing or out of place, zero
    // uses, trailing letters, or 2147483648, one above the 32-bit maximum. Status 1 means the
    // command is well formed but its code is not acceptable, as with 65 characters where 64 are
    // allowed.
    const Case cases[] = {
        {{"add", "A", "--glimbos", "5"}, 2},
        {{"add", "A", "--glimbos", "5", "--prestige", "1", "--uses", "0"}, 2},
        {{"add", "A", "--glimbos", "2147483648", "--prestige", "1"}, 2},
        {{"add", "A", "--glimbos", "5x", "--prestige", "1"}, 2},
        {{"list", "--glimbos", "5"}, 2},
        {{"remove", "A"}, 2},
        {{"add", std::string(65, 'a'), "--glimbos", "5", "--prestige", "1"}, 1},
        {{"add", "", "--glimbos", "5", "--prestige", "1"}, 1},
        {{"add", "TAB\tBED", "--glimbos", "5", "--prestige", "1"}, 1},
        {{"add", "\xc0\xaf", "--glimbos", "5", "--prestige", "1"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + (c.words.size() > 1 ? c.words[1] : ""));
        EXPECT_EQ(Command(c.words).status, c.status);
    }
    EXPECT_EQ(Command({"list"}).out, "code\tglimbos\tprestige\tuses\n");
}

TEST(CouponCodeTest, AtMost64CharactersOfText) {
    const std::string cyrillic = "\xd0\x96";  // two bytes, one character
    std::string longest;
    // Makes 64 characters in 128 bytes, so a limit counted in bytes would refuse it.
    for (int i = 0; i < 64; ++i) {
        longest += cyrillic;
    }
    EXPECT_TRUE(IsCouponCode("a"));
    EXPECT_TRUE(IsCouponCode(longest));
    EXPECT_FALSE(IsCouponCode(longest + "a"));
    EXPECT_FALSE(IsCouponCode(""));
    // The length is given because a plain literal would end at the zero byte and test only "A".
    EXPECT_FALSE(IsCouponCode(std::string("A\0B", 3)));
    EXPECT_FALSE(IsCouponCode("\xd0"));          // cut short
    EXPECT_FALSE(IsCouponCode("\xed\xa0\x80"));  // a lone surrogate
    EXPECT_FALSE(IsCouponCode("\xe0\x80\xaf"));  // an overlong slash
}

TEST_F(CouponServiceTest, ACodePaysWhileItHasUsesAndIsMatchedExactly) {
    Add("GLIMBO500", "500", "0", "2");
    Add("MINUS", "-7", "-1");
    auto services = Start();
    struct Case {
        std::string code;
        int status;
        nlohmann::json body;
    };
    // The rows share one server and run in order. GLIMBO500 has two uses: the first and fifth rows
    // spend them, and the sixth gets 410. The misspelt codes between them cost no use, and a spent
    // code stays distinct from an unknown one, which gets 404.
    const Case cases[] = {
        {"GLIMBO500", 200, {{"items", {{"glimbos", 500}, {"prestige", 0}}}}},
        {"glimbo500", 404, {{"error", "unknown code"}}},
        {"GLIMBO500 ", 404, {{"error", "unknown code"}}},
        {"MINUS", 200, {{"items", {{"glimbos", -7}, {"prestige", -1}}}}},
        {"GLIMBO500", 200, {{"items", {{"glimbos", 500}, {"prestige", 0}}}}},
        {"GLIMBO500", 410, {{"error", "this code has been used up"}}},
        {std::string(65, 'G'), 400, {{"error", "a code is 1 to 64 characters of text"}}},
        {"", 400, {{"error", "a code is 1 to 64 characters of text"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto answer = Send(*services, c.code);
        // An unanswered request gives an empty result, which must not be dereferenced below.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(nlohmann::json::parse(answer->body), c.body);
    }
    EXPECT_EQ(Command({"list"}).out,
              "code\tglimbos\tprestige\tuses\nGLIMBO500\t500\t0\t0\nMINUS\t-7\t-1\t0\n");
}

// Fifty players send the same one-use code at the same moment: one of them is paid.
TEST_F(CouponServiceTest, AOneUseCodeSentByFiftyAtOncePaysOnce) {
    Add("ONLYONE", "1000", "1");
    auto services = Start();
    constexpr int kPlayers = 50;
    std::atomic<int> ready = 0, paid = 0, spent = 0;
    std::vector<std::thread> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.emplace_back([&] {
            ++ready;
            // Holds each thread until all fifty have started, so that the requests overlap instead
            // of arriving one by one.
            while (ready < kPlayers) {
                std::this_thread::yield();
            }
            auto answer = Send(*services, "ONLYONE");
            // Adds 1 for a match and 0 otherwise. A request that gets no answer counts in neither
            // total, so the check for 49 refusals below would show it.
            paid += answer && answer->status == 200;
            spent += answer && answer->status == 410;
        });
    }
    for (std::thread& player : players) {
        player.join();
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(spent, kPlayers - 1);
}

// Two programs on one file (the server, and `coupon add` or a second server) each hold a
// connection of their own; uses are still paid once each.
TEST_F(CouponServiceTest, StoresOnOneFileShareItsUses) {
    Add("FIVE", "1", "0", "5");
    std::atomic<int> paid = 0;
    std::vector<std::thread> programs;
    for (int i = 0; i < 8; ++i) {
        programs.emplace_back([&] {
            // Each thread opens a store of its own, so no lock inside one object can keep the uses
            // apart. The 8 threads try 80 times for 5 uses, and 75 tries must end in some other
            // outcome.
            CouponStore store(dataDir_ / "coupons.db");
            for (int send = 0; send < 10; ++send) {
                paid += store.Redeem("FIVE").outcome == CouponStore::Outcome::Paid;
            }
        });
    }
    for (std::thread& program : programs) {
        program.join();
    }
    EXPECT_EQ(paid, 5);
}

}  // namespace
}  // namespace services_tool
