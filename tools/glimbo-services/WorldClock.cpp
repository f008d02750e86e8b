/*
 * Produces Amsterdam's time as ISO text and serves it over HTTP. Datetime takes either the pinned
 * local time or the system clock, finds the offset by the EU rule or from the C library, and has
 * IsoDatetime print both. UTC instants and local times have separate chrono types, which also
 * select the AmsterdamOffset overload. UseZoneDatabase has to run before AddWorldClockRoute,
 * because the route answers from its own copy of the clock.
 */
#include "tools/glimbo-services/WorldClock.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace services_tool {
namespace {

using namespace std::chrono;

constexpr const char* kZone = "Europe/Amsterdam";

// For 2027 this gives 28 March and 31 October, each at 01:00 UTC.
sys_seconds LastSundayAtOne(year y, month m) {
    return sys_days{year_month_weekday_last{y, m, weekday_last{Sunday}}} + 1h;
}

bool Digits(std::string_view text, int& value) {
    value = 0;
    for (const char ch : text) {
        // Signs and blanks are refused too. The cast matters because isdigit is undefined for
        // negative char values.
        if (!std::isdigit(static_cast<unsigned char>(ch))) {
            return false;
        }
        value = value * 10 + (ch - '0');
    }
    return true;
}

std::filesystem::path ZoneFile() {
    const char* folder = std::getenv("TZDIR");
    return std::filesystem::path(folder && *folder ? folder : "/usr/share/zoneinfo") / kZone;
}

}  // namespace

std::optional<local_seconds> ParseLocalTime(std::string_view text) {
    // The length is tested first, so the fixed positions below can be read without going past the
    // end.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text.substr(0, 4), y) || !Digits(text.substr(5, 2), mo) ||
        !Digits(text.substr(8, 2), d) || !Digits(text.substr(11, 2), h) ||
        !Digits(text.substr(14, 2), mi) || !Digits(text.substr(17, 2), s)) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    // ok() knows month lengths and leap years, so 2027-02-29 is refused; so are hour 24 and second
    // 60.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

minutes AmsterdamOffset(sys_seconds instant) {
    const year y = year_month_day{floor<days>(instant)}.year();
    // The start counts as summer and the end does not: on 28 March 2027, 00:59:59 UTC gives 60
    // minutes and 01:00:00 gives 120.
    const bool summer =
        instant >= LastSundayAtOne(y, March) && instant < LastSundayAtOne(y, October);
    return summer ? 120min : 60min;
}

minutes AmsterdamOffset(local_seconds local) {
    // Assumes summer time, then checks whether that instant lies in summer. On 31 October 2027,
    // 02:30 becomes 00:30 UTC and gets 120 minutes, while 03:00 becomes 01:00 UTC and gets 60. The
    // skipped 02:30 of 28 March gets 60.
    const sys_seconds ifSummer{local.time_since_epoch() - 2h};
    return AmsterdamOffset(ifSummer) == 120min ? 120min : 60min;
}

std::string IsoDatetime(local_time<microseconds> local, minutes offset) {
    // floor rounds towards the past, so the time of day stays non-negative even before 1970.
    const auto date = floor<days>(local);
    const year_month_day ymd{date};
    const hh_mm_ss clock{local - date};
    // The sign is printed separately, so hours and minutes come from the magnitude: -90 gives
    // -01:30.
    const long long away = offset.count() < 0 ? -offset.count() : offset.count();
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%06lld%c%02lld:%02lld",
                  int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()),
                  (long long)clock.hours().count(), (long long)clock.minutes().count(),
                  (long long)clock.seconds().count(), (long long)clock.subseconds().count(),
                  offset.count() < 0 ? '-' : '+', away / 60, away % 60);
    return text;
}

bool WorldClock::UseZoneDatabase() {
    std::error_code ignored;
    // Checked before TZ is touched, since the C library may silently fall back to UTC for a zone
    // it cannot find. On false, the EU rule stays in use.
    if (!std::filesystem::is_regular_file(ZoneFile(), ignored)) {
        return false;
    }
    setenv("TZ", kZone, 1);
    // localtime_r is not required to reread TZ, so the change is applied here.
    tzset();
    zoneDatabase_ = true;
    return true;
}

std::string WorldClock::Datetime() const {
    if (pinned_) {
        return IsoDatetime(local_time<microseconds>(*pinned_), AmsterdamOffset(*pinned_));
    }
    const auto now = floor<microseconds>(system_clock::now());
    minutes offset = AmsterdamOffset(floor<seconds>(now));
    if (zoneDatabase_) {
        const std::time_t seconds = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        // tm_gmtoff is in seconds east of UTC: 7200 becomes 120 minutes.
        offset = duration_cast<minutes>(std::chrono::seconds(local.tm_gmtoff));
    }
    // Adding the offset to the UTC count gives the local reading: 12:00 UTC with 120 minutes
    // prints as 14:00 and +02:00.
    return IsoDatetime(local_time<microseconds>(now.time_since_epoch() + offset), offset);
}

void AddWorldClockRoute(httplib::Server& server, const WorldClock& clock) {
    server.Get("/api/timezone/Europe/Amsterdam",
               [clock](const httplib::Request&, httplib::Response& response) {
                   const nlohmann::json answer{{"datetime", clock.Datetime()}};
                   response.set_content(answer.dump(), "application/json");
               });
}

}  // namespace services_tool
