#pragma once

#include <optional>

namespace engine {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int utcOffsetMinutes = 0;
};

// The device's local date and time. Tests and the play-script set a date; from then on
// the clock runs from it with the game's real (unscaled) time.
class DeviceClock {
  public:
    static LocalDateTime Now();
    static void SetDate(int year, int month, int day);
    static void ClearOverride();
};

}  // namespace engine
