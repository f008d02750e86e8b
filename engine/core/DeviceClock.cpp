/*
 * Tells the local date and time, from the system or from two overrides kept in function statics,
 * and parses the texts for dates and offsets. Now looks for a set date first and moves it on by
 * the unscaled time since; without one it asks At for the present instant. At uses the set UTC
 * offset if there is one, else the system's zone.
 */
#include "engine/core/DeviceClock.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

// The date that was set and the unscaled time at that moment; their distance from now gives the
// running clock.
struct Override {
    std::tm base{};
    double setAt = 0;
};

std::optional<Override>& OverriddenClock() {
    static std::optional<Override> value;
    return value;
}

std::optional<int>& OverriddenOffset() {
    static std::optional<int> minutes;
    return minutes;
}

LocalDateTime FromTm(const std::tm& tm) {
    // tm counts years from 1900 and months from 0, and holds its offset in seconds: 19800 becomes
    // 330 minutes.
    return {tm.tm_year + 1900,
            tm.tm_mon + 1,
            tm.tm_mday,
            tm.tm_hour,
            tm.tm_min,
            tm.tm_sec,
            static_cast<int>(tm.tm_gmtoff / 60)};
}

// Gives -1 unless all characters are digits. They are checked first because from_chars would
// accept a minus sign and stop quietly at a stray letter.
int Digits(std::string_view text) {
    int value = 0;
    for (char ch : text) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) {
            return -1;
        }
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    CalendarDate date{Digits(text.substr(0, 4)), Digits(text.substr(5, 2)),
                      Digits(text.substr(8, 2))};
    // Also catches the -1 from Digits, before the casts to unsigned below.
    if (date.year < 1 || date.month < 1 || date.day < 1) {
        return std::nullopt;
    }
    std::chrono::year_month_day day{std::chrono::year(date.year),
                                    std::chrono::month(unsigned(date.month)),
                                    std::chrono::day(unsigned(date.day))};
    // ok() knows the length of each month and leap years, so 2023-02-29 is refused.
    return day.ok() ? std::optional(date) : std::nullopt;
}

std::optional<int> ParseUtcOffset(std::string_view text) {
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
        return std::nullopt;
    }
    const int hours = Digits(text.substr(1, 2));
    const int minutes = Digits(text.substr(4, 2));
    if (hours < 0 || minutes < 0 || minutes > 59 || hours * 60 + minutes > 14 * 60) {
        return std::nullopt;
    }
    // The sign covers hours and minutes alike: "-03:30" gives -(180 + 30) = -210.
    return (text[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
}

LocalDateTime DeviceClock::At(std::int64_t unixSeconds) {
    std::tm tm{};
    if (const auto& offset = OverriddenOffset()) {
        const std::time_t shifted = static_cast<std::time_t>(unixSeconds + *offset * 60);
        gmtime_r(&shifted, &tm);
        // gmtime_r works in UTC and leaves an offset of 0, so the real one is put back for FromTm.
        tm.tm_gmtoff = *offset * 60;
    } else {
        const std::time_t instant = static_cast<std::time_t>(unixSeconds);
        localtime_r(&instant, &tm);
    }
    return FromTm(tm);
}

LocalDateTime DeviceClock::Now() {
    if (auto& fixed = OverriddenClock()) {
        std::tm tm = fixed->base;
        // Added to a copy, so the base stays as set. The seconds may pass 59; mktime carries them
        // over: 12:00:00 plus 3700 seconds becomes 13:01:40.
        tm.tm_sec += static_cast<int>(Time::unscaledTime() - fixed->setAt);
        std::mktime(&tm);
        return FromTm(tm);
    }
    return At(std::time(nullptr));
}

void DeviceClock::SetDate(const CalendarDate& date) {
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = 12;
    // Negative lets mktime find out whether summer time holds on that date.
    tm.tm_isdst = -1;
    std::mktime(&tm);
    OverriddenClock() = Override{tm, Time::unscaledTime()};
}

void DeviceClock::SetUtcOffset(int minutes) {
    OverriddenOffset() = minutes;
}

void DeviceClock::ClearOverride() {
    OverriddenClock().reset();
    OverriddenOffset().reset();
}

}  // namespace engine
