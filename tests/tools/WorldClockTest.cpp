/*
 * Checks the clock answered for Amsterdam in two ways: through HTTP, with a pinned local time or
 * the real one, and by comparing the offset rule directly with the system's zone data. Some tests
 * run the server inside the test, others start the built program to see its exit status or its
 * behaviour under another TZ.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/ChildProcess.h"
#include "tests/engine/ScratchFolder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tools/glimbo-services/ServicesServer.h"
#include "tools/glimbo-services/WorldClock.h"

namespace services_tool {
namespace {

using namespace std::chrono;

// An empty string stands for a request that got no answer, so a comparison fails instead of a null
// result being read. A body without datetime throws.
std::string Answer(const httplib::Result& result) {
    return result ? nlohmann::json::parse(result->body).at("datetime").get<std::string>() : "";
}

// The clock changes at 01:00 UTC on the last Sundays of March and October (28 March and
// 31 October in 2027).
TEST(WorldClockTest, APinnedLocalTimeIsAnsweredWithItsOffset) {
    // In March 01:59:59 is the last second at +01:00 and the next one reads 03:00:00 at +02:00. In
    // October 02:30 comes twice, and the answer expected is the first, still at +02:00.
    const struct {
        const char* pinned;
        const char* answer;
    } cases[] = {
        {"2027-01-31T23:30:00", "2027-01-31T23:30:00.000000+01:00"},
        {"2027-07-01T00:30:00", "2027-07-01T00:30:00.000000+02:00"},
        {"2028-02-29T12:00:00", "2028-02-29T12:00:00.000000+01:00"},
        {"2027-03-28T01:59:59", "2027-03-28T01:59:59.000000+01:00"},
        {"2027-03-28T03:00:00", "2027-03-28T03:00:00.000000+02:00"},
        {"2027-10-31T02:30:00", "2027-10-31T02:30:00.000000+02:00"},
        {"2027-10-31T03:00:00", "2027-10-31T03:00:00.000000+01:00"},
    };
    for (const auto& [pinned, answer] : cases) {
        const WorldClock clock(ParseLocalTime(pinned));
        engine::test::BasicLoopbackServer<ServicesServer> services([&](ServicesServer& server) {
            AddServiceRoutes(server, engine::testing::ScratchFolder("world-clock"), std::cerr,
                             clock);
        });
        httplib::Client client(services.Url(""));
        auto result = client.Get("/api/timezone/Europe/Amsterdam");
        ASSERT_TRUE(result) << pinned;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(Answer(result), answer) << pinned;
    }
}

TEST(WorldClockTest, OnlyATimeOnTheCalendarCanBePinned) {
    // 2027 is no leap year, so it has no 29 February. The others break a range (month 13, hour 24,
    // minute 60) or the exact form: a space for the T, a one-digit month, a trailing Z, no time at
    // all.
    for (const char* text : {"2027-02-29T12:00:00", "2027-13-01T00:00:00", "2027-01-01 00:00:00",
                             "2027-01-01T24:00:00", "2027-01-01T00:60:00", "2027-1-01T00:00:00",
                             "2027-01-01T00:00:00Z", "", "tomorrow"}) {
        EXPECT_EQ(ParseLocalTime(text), std::nullopt) << text;
    }
    const auto tool = std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo-services";
    game::testing::ChildProcess services(
        {tool.string(), "--port", "0", "--data", "/tmp", "--now", "2027-02-29T12:00:00"});
    // The program must refuse such a time with status 2 rather than start with the real clock.
    EXPECT_EQ(services.WaitForExit(), 2);
}

// Where the tz database has the zone, the rule and the database agree every hour of years
// that hold both kinds of change.
TEST(WorldClockTest, TheRuleAgreesWithTheZoneDatabase) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Amsterdam")) {
        GTEST_SKIP() << "no tz database here";
    }
    const char* kept = std::getenv("TZ");
    // Copied before setenv, which may overwrite or free what getenv pointed to.
    const std::optional<std::string> previous =
        kept ? std::optional(std::string(kept)) : std::nullopt;
    // TZ belongs to the whole process, so it is put back below before the result is checked.
    setenv("TZ", "Europe/Amsterdam", 1);
    tzset();
    const sys_seconds from = sys_days{2026y / January / 1};
    const sys_seconds to = sys_days{2031y / January / 1};
    int disagreements = 0;
    // Five years with one leap day are 1,826 days, or 43,824 hours compared.
    for (sys_seconds at = from; at < to; at += 1h) {
        const std::time_t t = system_clock::to_time_t(at);
        std::tm local{};
        localtime_r(&t, &local);
        disagreements += AmsterdamOffset(at) != duration_cast<minutes>(seconds(local.tm_gmtoff));
    }
    previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(disagreements, 0);
}

// Unpinned, the program answers Amsterdam's time now, whatever zone it runs in.
TEST(WorldClockTest, TheProgramAnswersAmsterdamsTimeNowFromAnyZone) {
    const auto tool = std::filesystem::path(GLIMBO_BINARY_DIR) / "glimbo-services";
    game::testing::ChildProcess services({tool.string(), "--port", "0", "--data", "/tmp"},
                                         {"TZ=America/New_York"});
    const std::string printed = services.WaitForOutput("\n");
    const std::size_t at = printed.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << printed;
    httplib::Client client(printed.substr(at, printed.find('\n', at) - at));
    const auto before = floor<seconds>(system_clock::now());
    const std::string answer = Answer(client.Get("/api/timezone/Europe/Amsterdam"));
    const auto after = ceil<seconds>(system_clock::now());
    // 19 characters up to the seconds, 7 for the point and microseconds, 6 for the offset.
    ASSERT_EQ(answer.size(), 32u) << answer;
    const auto local = ParseLocalTime(answer.substr(0, 19));
    ASSERT_TRUE(local) << answer;
    const minutes offset = AmsterdamOffset(*local);
    EXPECT_EQ(answer.substr(26), IsoDatetime(local_time<microseconds>(*local), offset).substr(26));
    // Local time less its offset is UTC: 12:00 at +02:00 is the instant 10:00.
    const sys_seconds instant{local->time_since_epoch() - offset};
    EXPECT_GE(instant, before - 1s);
    EXPECT_LE(instant, after);
}

}  // namespace
}  // namespace services_tool
