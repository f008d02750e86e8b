#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int utcOffsetMinutes = 0;
};

struct CalendarDate {
    int year = 2000, month = 1, day = 1;
};

// "YYYY-MM-DD" naming a day that exists, from the year 0001 on; nothing otherwise.
std::optional<CalendarDate> ParseDate(std::string_view text);

// "+HH:MM" or "-HH:MM", at most 14 hours from UTC, as minutes; nothing otherwise.
std::optional<int> ParseUtcOffset(std::string_view text);

// The device's local date and time. Tests and the play-script set a date; from then on
// the clock runs from it with the game's real (unscaled) time.
class DeviceClock {
  public:
    static LocalDateTime Now();
    static void SetDate(const CalendarDate& date);
    // The device's time zone from now on, as a fixed offset from UTC.
    static void SetUtcOffset(int minutes);
    // The local date and time of an instant, in seconds since 1970 UTC, in the device's zone.
    static LocalDateTime At(std::int64_t unixSeconds);
    static void ClearOverride();
};

}  // namespace engine
