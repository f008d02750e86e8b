#pragma once

#include <httplib.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services_tool {

// "YYYY-MM-DDTHH:MM:SS" naming a time that exists on the calendar; nothing otherwise.
std::optional<std::chrono::local_seconds> ParseLocalTime(std::string_view text);

// Amsterdam's offset from UTC by the EU rule: an hour, two from 01:00 UTC on March's last
// Sunday until 01:00 UTC on October's last Sunday.
std::chrono::minutes AmsterdamOffset(std::chrono::sys_seconds instant);
// The same for a local time; the hour that comes twice in October is taken as summer time.
std::chrono::minutes AmsterdamOffset(std::chrono::local_seconds local);

// ISO 8601 with microseconds and offset, as the world-time service writes it:
// "2027-01-31T23:30:00.000000+01:00".
std::string IsoDatetime(std::chrono::local_time<std::chrono::microseconds> local,
                        std::chrono::minutes offset);

// The time in Amsterdam: now, or a local time pinned for every answer.
class WorldClock {
  public:
    explicit WorldClock(std::optional<std::chrono::local_seconds> pinned = std::nullopt)
        : pinned_(pinned) {}

    // From here on "now" reads the C library's tz database, when it has the zone. It sets
    // the process's time zone, so a program calls it once before its threads start.
    bool UseZoneDatabase();

    std::string Datetime() const;

  private:
    std::optional<std::chrono::local_seconds> pinned_;
    bool zoneDatabase_ = false;
};

//   GET /api/timezone/Europe/Amsterdam  {"datetime": the clock's time}
void AddWorldClockRoute(httplib::Server& server, const WorldClock& clock);

}  // namespace services_tool
