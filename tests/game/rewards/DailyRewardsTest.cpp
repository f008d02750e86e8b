/*
 * Visits the season-2 main scene day after day and checks the reward that a visit pays. A visit
 * launches the game, points it at a local time service, opens the scene, waits for the answer and
 * the decision, reads the panel's text with the glimbos and the streak, and closes the game. The
 * save file carries the last rewarded day and the streak from one visit to the next, so tests seed
 * it or remove it where a case must start afresh. Failed answers, numbers at the 32-bit limit and
 * the services program itself go through the same visit.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/net/Web.h"
#include "game/state/RunState.h"
#include "tests/app/ChildProcess.h"
#include "tests/engine/RealTimeDeadline.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/season2/Season2Session.h"
#include "tools/glimbo-services/ServicesServer.h"
#include "tools/glimbo-services/WorldClock.h"

namespace game {
namespace {

using ServicesLoopback = engine::test::BasicLoopbackServer<services_tool::ServicesServer>;

// What the panel shows and the record holds after a visit.
struct Seen {
    std::string text;
    std::int32_t glimbos = 0;
    std::int32_t streak = 0;

    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << "{\"" << seen.text << "\", " << seen.glimbos << ", " << seen.streak << "}";
    }
};

// Visits of the season-2 main scene, each a launch of the game that asks the services for
// the time in Amsterdam, pinned as their --now pins it.
class DailyRewardsTest : public testing::Season2Session {
  protected:
    void SetUp() override {
        Season2Session::SetUp();
        AwaitWeb();  // an earlier test's request may still be out
    }

    // Lets the web answers in, on a real-time deadline, without moving game time on.
    static void AwaitWeb() {
        engine::test::RealTimeDeadline().StepUntil([] { return engine::Web().RunningCount() == 0; },
                                                   [] { engine::Web().Poll(); });
        ASSERT_EQ(engine::Web().RunningCount(), 0u) << "the services did not answer";
    }

    Seen VisitAt(const std::string& now, const std::string& zone = "+00:00") {
        // The server is a local of this call and ends after Visit has closed the game. The pinned
        // time is Amsterdam's wall-clock time without an offset, while zone is the device's own.
        ServicesLoopback services([&](services_tool::ServicesServer& server) {
            services_tool::AddServiceRoutes(
                server, dataDir_, std::cerr,
                services_tool::WorldClock(services_tool::ParseLocalTime(now)));
        });
        return Visit(services.Url(""), zone);
    }

    // Launches, opens season 2 on a device in `zone`, and waits out the ask and the decision.
    Seen Visit(const std::string& host, const std::string& zone = "+00:00",
               const std::string& after = "") {
        Launch(1, Game());
        // The host has to be set before the scene opens, as the question goes out from there.
        engine::Settings::Set("worldTimeHost", host);
        Run("zone " + zone + "\nscene ses2backup\nwait 1.6\n");
        AwaitWeb();
        Run("wait 1.2\n" + after);
        Seen seen{Said(), state::run.season2.glimbos, state::run.season2.rewardStreak};
        // googletest calls TearDown once more after the test, so it has to bear a second call
        // without a launch in between.
        TearDown();  // the player leaves; the next visit launches again
        return seen;
    }

    std::string Said() {
        // The reply is the 21-character name and separator, the text and a newline. For
        // "COLLECTED: 1000" that is 37 characters, of which 37 - 22 = 15 are kept.
        const std::string line = Run("print dailyrewards.text:0\n");
        return line.substr(std::string("dailyrewards.text:0: ").size(),
                           line.size() - std::string("dailyrewards.text:0: \n").size());
    }
};

constexpr const char* kAlready = "reward already collected";
constexpr const char* kLate = "too bad! reward collected too late";

TEST_F(DailyRewardsTest, DaysOfTheMonthDecideTheStreak) {
    struct Day {
        const char* now;
        const char* zone;
        Seen seen;
    };
    // The day of the month decides, however many months have gone by: the same day pays nothing,
    // the next one continues the streak, and another restarts it with 1000. The 1st follows the
    // last day of a month, so 28 February leads to 1 March in 2027 but not in 2028. In the July
    // cases 00:30 in Amsterdam is 22:30 on 30 June at UTC and 23:30 is 21:30 on 1 July, so a
    // device at UTC sees two days and one in Amsterdam sees one.
    const struct {
        const char* name;
        std::vector<Day> days;
    } cases[] = {
        {"a whole month later is the same day",
         {{"2027-01-10T09:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-02-10T09:00:00", "+00:00", {kAlready, 1000, 1}}}},
        {"a month and a day later follows it",
         {{"2027-01-10T09:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-02-11T09:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
        {"31 January, 1 February",
         {{"2027-01-31T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-02-01T12:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
        {"30 April, 1 May",
         {{"2027-04-30T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-05-01T12:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
        {"29 February, 1 March 2028",
         {{"2028-02-29T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2028-03-01T12:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
        {"28 February, 1 March 2027",
         {{"2027-02-28T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-03-01T12:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
        {"28 February, 1 March 2028 misses the 29th",
         {{"2028-02-28T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2028-03-01T12:00:00", "+00:00", {kLate, 2000, 1}}}},
        {"a restart pays 1000, the next day 5000",
         {{"2027-01-10T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-01-11T12:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}},
          {"2027-01-13T12:00:00", "+00:00", {kLate, 7000, 1}},
          {"2027-01-14T12:00:00", "+00:00", {"COLLECTED: 5000", 12000, 2}}}},
        {"a day back in the month restarts",
         {{"2027-01-20T12:00:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-02-19T12:00:00", "+00:00", {kLate, 2000, 1}}}},
        // A summer answer (+02:00) and a winter one (+01:00), each judged on the device's day.
        {"30 June and 1 July on a device at UTC",
         {{"2027-07-01T00:30:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-07-01T23:30:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
        {"both 1 July on a device in Amsterdam",
         {{"2027-07-01T00:30:00", "+02:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-07-01T23:30:00", "+02:00", {kAlready, 1000, 1}}}},
        {"31 December and 1 January on a device at UTC",
         {{"2027-01-01T00:30:00", "+00:00", {"COLLECTED: 1000", 1000, 1}},
          {"2027-01-01T23:00:00", "+00:00", {"COLLECTED: 5000", 6000, 2}}}},
    };
    for (const auto& [name, days] : cases) {
        SCOPED_TRACE(name);
        // Without the save a case starts as a new player; inside a case the file stays, so the
        // days build on each other.
        std::filesystem::remove(dataDir_ / "tappolo_standard_season2.dat");
        for (const auto& [now, zone, seen] : days) {
            EXPECT_EQ(VisitAt(now, zone), seen) << now;
        }
    }
}

// Day 7 wins the fast-forward and pays nothing; every day from the 8th pays the top prize.
TEST_F(DailyRewardsTest, AWholeStreakPaysTheWeekThenTheTopPrizeEveryDay) {
    // The numbers are running totals. The seventh day leaves 220420 as it was, and the eighth adds
    // 70000 to make 290420.
    const std::vector<std::pair<std::string, std::int32_t>> week = {
        {"COLLECTED: 1000", 1000},   {"COLLECTED: 5000", 6000},    {"COLLECTED: 25000", 31000},
        {"COLLECTED: 50000", 81000}, {"COLLECTED: 69420", 150420}, {"COLLECTED: 70000", 220420},
        {"please wait...", 220420},  {"COLLECTED: 70000", 290420}, {"COLLECTED: 70000", 360420},
    };
    for (std::size_t i = 0; i < week.size(); ++i) {
        const std::string now = "2027-03-0" + std::to_string(i + 1) + "T10:00:00";
        EXPECT_EQ(VisitAt(now), (Seen{week[i].first, week[i].second, std::int32_t(i + 1)})) << now;
        // Index 6 is the seventh day; once won, the item stays won.
        EXPECT_EQ(state::run.season2.fastForwardWon, i >= 6) << now;
    }
}

TEST_F(DailyRewardsTest, TheWeeksMarkersAndTheFastForwardShowTheStreak) {
    // Day 5 with a streak of 6, then a visit on the 6th, makes 7, the streak that wins the item.
    SeedSeason2([](Season2Save& save) {
        save.firstRunCheck = true;
        save.day = 5;
        save.rewardStreak = 6;
    });
    engine::LogCapture log;
    ServicesLoopback services([&](services_tool::ServicesServer& server) {
        services_tool::AddServiceRoutes(
            server, dataDir_, std::cerr,
            services_tool::WorldClock(services_tool::ParseLocalTime("2027-03-06T10:00:00")));
    });
    Launch(1, Game());
    engine::Settings::Set("worldTimeHost", services.Url(""));
    // Two frames in, the decision isn't made yet. The markers count from 0, so the stored streak
    // of 6 lights x:5, and x:6 waits for the seventh day.
    EXPECT_EQ(Run("zone +00:00\nscene ses2backup\nframes 2\nactive x:5\nactive x:6\n"
                  "active fastForwardObj\n"),
              "x:5: true\nx:6: false\nfastForwardObj: false\n");
    // The waits of Visit are written out here, because Visit would close the game before the panel
    // and the item can be looked at.
    Run("wait 1.6\n");
    AwaitWeb();
    Run("wait 1.2\n");
    EXPECT_EQ(Run("active x:6\nactive fastForwardObj\nwhere dailyrewards\n"),
              "x:6: true\nfastForwardObj: true\ndailyrewards: 60 280 960 1360\n");
    EXPECT_EQ(Said(), "please wait...");
    // With the item, ten seconds of play count twenty on the play-time bar.
    const std::int32_t before = state::run.season2.time;
    Run("wait 10\n");
    EXPECT_NEAR(state::run.season2.time - before, 20, 1);
    // The wait lets the panel finish moving; its y goes from 280 to 2240 and back while x and size
    // stay.
    Run("tap CloseMenu\nwait 1.5\n");
    EXPECT_EQ(Run("where dailyrewards\n"), "dailyrewards: 60 2240 960 1360\n");
    Run("tap OpenMenu\nwait 1.5\n");
    EXPECT_EQ(Run("where dailyrewards\n"), "dailyrewards: 60 280 960 1360\n");
}

// Numbers at the 32-bit limit from a damaged save neither wrap nor stop the reward.
TEST_F(DailyRewardsTest, ADamagedSavesDayAndStreakAtTheLimitStillPay) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // A stored day of 2147483647 doesn't lead to the 5th, so that visit counts as late. Day 4
    // does, but the streak can't grow any further and stays at the limit while the top prize is
    // paid.
    const struct {
        std::int32_t day, streak;
        Seen seen;
    } cases[] = {
        {kMax, 3, {kLate, 1000, 1}},
        {4, kMax, {"COLLECTED: 70000", 70000, kMax}},
    };
    for (const auto& [day, streak, seen] : cases) {
        SeedSeason2([day = day, streak = streak](Season2Save& save) {
            save.firstRunCheck = true;
            save.day = day;
            save.rewardStreak = streak;
        });
        EXPECT_EQ(VisitAt("2027-01-05T12:00:00"), seen) << day << ", " << streak;
    }
}

// Nothing to judge the day by pays nothing and stores nothing; the next visit tries again.
TEST_F(DailyRewardsTest, NoTimeToJudgeByPaysAndStoresNothing) {
    const struct {
        const char* name;
        std::function<void(httplib::Server&)> route;
    } cases[] = {
        {"an error status",
         [](httplib::Server& server) {
             server.Get("/api/timezone/Europe/Amsterdam",
                        [](const httplib::Request&, httplib::Response& response) {
                            response.status = 503;
                        });
         }},
        {"no datetime",
         [](httplib::Server& server) {
             server.Get("/api/timezone/Europe/Amsterdam",
                        [](const httplib::Request&, httplib::Response& response) {
                            // Sound JSON, but without the field the day is taken from.
                            response.set_content(R"({"unixtime": 1806400000})", "application/json");
                        });
         }},
        {"a datetime that is no time",
         [](httplib::Server& server) {
             server.Get("/api/timezone/Europe/Amsterdam",
                        [](const httplib::Request&, httplib::Response& response) {
                            // The form is right, but February has no 30th, so checking the form
                            // isn't enough.
                            response.set_content(R"({"datetime": "2027-02-30T10:00:00+01:00"})",
                                                 "application/json");
                        });
         }},
        {"not JSON",
         [](httplib::Server& server) {
             server.Get("/api/timezone/Europe/Amsterdam",
                        [](const httplib::Request&, httplib::Response& response) {
                            response.set_content("<html>gateway</html>", "text/html");
                        });
         }},
    };
    // The glimbos, day and streak are all non-zero, so that both a payment and a reset would show.
    const auto seed = [this] {
        SeedSeason2([](Season2Save& save) {
            save.glimbos = 500;
            save.firstRunCheck = true;
            save.day = 9;
            save.rewardStreak = 3;
        });
    };
    const Seen nothing{"ERROR! no internet connection...", 500, 3};
    for (const auto& [name, route] : cases) {
        SCOPED_TRACE(name);
        seed();
        // One answer a connection, so the server stops without waiting on a kept one.
        engine::test::LoopbackServer services([&route = route](httplib::Server& server) {
            server.set_keep_alive_max_count(1);
            route(server);
        });
        engine::LogCapture log;
        EXPECT_EQ(Visit(services.Url("")), nothing);
        EXPECT_TRUE(log.Contains("ERROR: "));
        // Seen leaves out the stored day, which mustn't move either, or the next try would be
        // judged against the wrong one.
        EXPECT_EQ(state::run.season2.day, 9);
    }
    int port = 0;
    {
        // Opened to learn a port and closed at the end of the block, so that nothing answers there
        // afterwards.
        engine::test::LoopbackServer gone([](httplib::Server&) {});
        port = gone.Port();
    }
    seed();
    EXPECT_EQ(Visit("http://127.0.0.1:" + std::to_string(port)), nothing) << "no answer";
    // This seed also serves the visit on the 10th below: day 9 leads to 10, the streak goes from 3
    // to 4, and 50000 comes on top of the 500 kept.
    seed();
    EXPECT_EQ(Visit(""), nothing) << "no service set";
    // The next day the service answers again, and the streak goes on.
    EXPECT_EQ(VisitAt("2027-01-10T08:00:00"), (Seen{"COLLECTED: 50000", 50500, 4}));
    // A new player who could not ask has reached no day yet.
    std::filesystem::remove(dataDir_ / "tappolo_standard_season2.dat");
    Launch(1, Game());
    EXPECT_EQ(Run("scene ses2backup\nwait 3\nactive x:0\n"), "x:0: false\n");
}

// The shipped program with --now, as a player who wants tomorrow's reward starts it.
TEST_F(DailyRewardsTest, TheServicesProgramPinnedToTomorrowPaysTomorrow) {
    // The stored 31st is followed by the 1st. At +01:00 the pinned time is 00:10 on 1 January; a
    // device at UTC would read 23:10 on the 31st, the day already rewarded. A streak of 3 pays
    // 25000.
    SeedSeason2([](Season2Save& save) {
        save.firstRunCheck = true;
        save.day = 31;
        save.rewardStreak = 2;
    });
    const auto tool = std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo-services";
    testing::ChildProcess services({tool.string(), "--port", "0", "--data", dataDir_.string(),
                                    "--now", "2027-01-01T00:10:00"});
    // The system picks the port, so the address has to be taken from what the program prints.
    const std::string printed = services.WaitForOutput("\n");
    const std::size_t at = printed.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << printed;
    const std::string host = printed.substr(at, printed.find('\n', at) - at);
    EXPECT_EQ(Visit(host, "+01:00"), (Seen{"COLLECTED: 25000", 25000, 3}));
}

}  // namespace
}  // namespace game
