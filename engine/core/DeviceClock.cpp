#include "engine/core/DeviceClock.h"

#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {

struct Override {
    std::tm base{};
    double setAt = 0;
};

std::optional<Override>& Overridden() {
    static std::optional<Override> value;
    return value;
}

LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900,
            tm.tm_mon + 1,
            tm.tm_mday,
            tm.tm_hour,
            tm.tm_min,
            tm.tm_sec,
            static_cast<int>(tm.tm_gmtoff / 60)};
}

}  // namespace

LocalDateTime DeviceClock::Now() {
    if (auto& fixed = Overridden()) {
        std::tm tm = fixed->base;
        tm.tm_sec += static_cast<int>(Time::unscaledTime() - fixed->setAt);
        std::mktime(&tm);
        return FromTm(tm);
    }
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return FromTm(tm);
}

void DeviceClock::SetDate(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    std::mktime(&tm);
    Overridden() = Override{tm, Time::unscaledTime()};
}

void DeviceClock::ClearOverride() {
    Overridden().reset();
}

}  // namespace engine
