#include <atomic>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/net/Web.h"
#include "tests/engine/RealTimeDeadline.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/season2/Season2Session.h"
#include "tools/glimbo-services/CouponStore.h"
#include "tools/glimbo-services/ServicesServer.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// The news greeting answers after 6.5 s; only then is the menu within the player's reach.
constexpr const char* kOpenPanel =
    "scene ses2backup\nframes 2\ntap DestroyWithButtonv2.Close\nwait 6.6\ntap ClaimReward\n"
    "tap hamOpen\ntap OpenCoupon\n";

// The coupon panel of the season-2 main scene, against the services program on loopback.
class CouponBehaviourTest : public testing::Season2Session {
  protected:
    void SetUp() override {
        Season2Session::SetUp();
        std::filesystem::create_directories(servicesDir());
        codes_ = std::make_unique<services_tool::CouponStore>(servicesDir() / "coupons.db");
        services_ = std::make_unique<ServicesLoopback>(
            [dir = servicesDir()](services_tool::ServicesServer& server) {
                services_tool::AddServiceRoutes(server, dir);
            });
        // An earlier test's request may still be out: let it end first.
        AwaitWeb();
        UseCouponHost(services_->Url(""));
    }

    std::filesystem::path servicesDir() const { return dataDir_ / "services"; }

    void UseCouponHost(const std::string& host) {
        Configure(nlohmann::json{{"couponHost", host}}.dump());
    }

    void AddCode(const std::string& code, std::int32_t glimbos, std::int32_t prestige,
                 std::int64_t uses = 1) {
        ASSERT_TRUE(codes_->Add({code, glimbos, prestige, uses}));
    }

    std::int64_t UsesLeft(const std::string& code) {
        for (const services_tool::Coupon& coupon : codes_->List()) {
            if (coupon.code == code) {
                return coupon.uses;
            }
        }
        return -1;
    }

    // Launches with this season-2 balance and prestige, into the open coupon panel.
    void OpenPanel(std::int32_t glimbos = 0, std::int32_t prestige = 1) {
        SeedSeason2([=](Season2Save& save) {
            save.glimbos = glimbos;
            save.prestige = prestige;
        });
        Launch();
        Run(kOpenPanel);
    }

    // Lets the web answers in, on a real-time deadline, then the frames that take them.
    void AwaitWeb() {
        engine::test::RealTimeDeadline().StepUntil([] { return engine::Web().RunningCount() == 0; },
                                                   [] { engine::Web().Poll(); });
        ASSERT_EQ(engine::Web().RunningCount(), 0u) << "the coupon service did not answer";
        if (app_) {
            Run("frames 2\n");
        }
    }

    std::string Counters() { return Run("print field\nvar s2:glimbos\nvar s2:prestige\n"); }

    static std::string Shown(const std::string& field, std::int32_t glimbos,
                             std::int32_t prestige) {
        return "field: " + field + "\ns2:glimbos: " + std::to_string(glimbos) +
               "\ns2:prestige: " + std::to_string(prestige) + "\n";
    }

    using ServicesLoopback = engine::test::BasicLoopbackServer<services_tool::ServicesServer>;
    std::unique_ptr<services_tool::CouponStore> codes_;
    std::unique_ptr<ServicesLoopback> services_;
};

TEST_F(CouponBehaviourTest, TwoPressesWithinFiveSecondsSendOnce) {
    AddCode("GLIMBO500", 500, 0, 3);
    OpenPanel(100, 2);
    engine::LogCapture log;
    Run("type field GLIMBO500\ntap SendCode\nwait 1\ntap SendCode\n");
    AwaitWeb();
    EXPECT_EQ(Counters(), Shown("success", 600, 2));
    EXPECT_EQ(UsesLeft("GLIMBO500"), 2);

    Run("wait 3.5\ntap SendCode\n");  // still within 5 s of the first press
    AwaitWeb();
    EXPECT_EQ(log.Count("Coupon answer: "), 1);
    Run("wait 1\ntap SendCode\n");  // the lock is over: the field's "success" goes out
    AwaitWeb();
    EXPECT_EQ(log.Count("Coupon answer: "), 2);
    EXPECT_EQ(Counters(), Shown("success", 600, 2)) << "\"success\" is no code";
    EXPECT_EQ(UsesLeft("GLIMBO500"), 2);
}

// What a code is worth is added where it is more than nothing, up to the 32-bit limit.
TEST_F(CouponBehaviourTest, EnterSendsAndPositiveValuesAreAdded) {
    struct Case {
        std::int32_t glimbos, prestige;  // the code's worth
        std::int32_t balance;            // before
        std::int32_t glimbosAfter, prestigeAfter;
    };
    const Case cases[] = {
        {500, 0, 40, 540, 1},
        {0, 3, 40, 40, 4},
        {-7, -1, 40, 40, 1},
        {1000, kMax, kMax - 10, kMax, kMax},
    };
    int code = 0;
    for (const Case& c : cases) {
        const std::string name = "CODE" + std::to_string(++code);
        SCOPED_TRACE(name);
        AddCode(name, c.glimbos, c.prestige);
        OpenPanel(c.balance, 1);
        Run("type field " + name + "\nkey return\n");
        AwaitWeb();
        EXPECT_EQ(Counters(), Shown("success", c.glimbosAfter, c.prestigeAfter));
        Run("key escape\n");
        EXPECT_EQ(Run("active couponPanel\n"), "couponPanel: false\n");
        TearDown();  // and the season-2 file of the run is read by the next case
        EXPECT_EQ(ReadSeason2(engine::AtomicFile::Read(dataDir_ / "tappolo_standard_season2.dat"))
                      .glimbos,
                  c.glimbosAfter);
    }
}

struct BadAnswer {
    const char* name;
    int status;
    const char* body;
};

class CouponBadAnswerTest : public CouponBehaviourTest,
                            public ::testing::WithParamInterface<BadAnswer> {};

// Nothing is granted, the field keeps the typed code and can be typed into again.
TEST_P(CouponBadAnswerTest, GrantsNothingAndIsLogged) {
    engine::test::LoopbackServer bad([param = GetParam()](httplib::Server& server) {
        server.set_keep_alive_max_count(1);
        server.Post("/coupon/", [param](const httplib::Request&, httplib::Response& response) {
            response.status = param.status;
            response.set_content(param.body, "application/json");
        });
    });
    UseCouponHost(bad.Url(""));
    OpenPanel(40, 1);
    engine::LogCapture log;
    Run("type field GLIMBO\ntap SendCode\n");
    AwaitWeb();
    Run("type field 5\n");
    EXPECT_EQ(Counters(), Shown("GLIMBO5", 40, 1));
    EXPECT_TRUE(log.Contains(std::string("Coupon answer: ") + GetParam().body));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CouponBadAnswerTest,
    ::testing::Values(
        BadAnswer{"NotJson", 200, "<html>sorry</html>"},
        BadAnswer{"NoPrestige", 200, R"({"items": {"glimbos": 500}})"},
        BadAnswer{"ItemsNotAnObject", 200, R"({"items": [500, 0]})"},
        BadAnswer{"Fraction", 200, R"({"items": {"glimbos": 5.5, "prestige": 0}})"},
        BadAnswer{"Beyond32Bits", 200, R"({"items": {"glimbos": 2147483648, "prestige": 0}})"},
        BadAnswer{"TextNotANumber", 200, R"({"items": {"glimbos": "500 coins", "prestige": 0}})"},
        BadAnswer{"ServerError", 500, R"({"items": {"glimbos": 500, "prestige": 0}})"},
        BadAnswer{"UsedUp", 410, R"({"error": "this code has been used up"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CouponBehaviourTest, ValuesWrittenAsTextCountAsNumbers) {
    engine::test::LoopbackServer textual([](httplib::Server& server) {
        server.set_keep_alive_max_count(1);
        server.Post("/coupon/", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("code") == "TEXT"
                                     ? R"({"items": {"glimbos": "500", "prestige": "-2"}, "x": 1})"
                                     : "{}",
                                 "application/json");
        });
    });
    UseCouponHost(textual.Url(""));
    OpenPanel(40, 1);
    Run("type field TEXT\ntap SendCode\n");
    AwaitWeb();
    EXPECT_EQ(Counters(), Shown("success", 540, 1));
}

// While the code is out the field takes nothing; with no answer at all it stays locked, and
// the same code can be sent again once the lock is over.
TEST_F(CouponBehaviourTest, TheFieldIsLockedWhileSendingAndAfterNoAnswer) {
    std::atomic<bool> answer = false;
    engine::test::LoopbackServer slow([&](httplib::Server& server) {
        server.set_keep_alive_max_count(1);
        server.Post("/coupon/", [&](const httplib::Request&, httplib::Response& response) {
            while (!answer) {
                std::this_thread::sleep_for(5ms);
            }
            response.set_content(R"({"items": {"glimbos": 7, "prestige": 0}})", "application/json");
        });
    });
    UseCouponHost(slow.Url(""));
    OpenPanel(40, 1);
    Run("type field SLOW\ntap SendCode\nframes 2\ntype field ER\n");
    EXPECT_EQ(Counters(), Shown("SLOW", 40, 1));
    answer = true;
    AwaitWeb();
    EXPECT_EQ(Counters(), Shown("success", 47, 1));
    TearDown();

    UseCouponHost("http://127.0.0.1:1");
    engine::LogCapture log;
    OpenPanel(40, 1);
    Run("type field LOST\ntap SendCode\n");
    AwaitWeb();
    Run("type field X\nwait 5\ntap SendCode\n");
    AwaitWeb();
    EXPECT_EQ(Counters(), Shown("LOST", 40, 1));
    EXPECT_EQ(log.Count("Coupon answer: "), 2);
}

}  // namespace
}  // namespace game
