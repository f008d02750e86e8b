#pragma once

#include "engine/core/DeviceClock.h"

namespace engine::testing {

// The device's date in every test that does not set one: an ordinary day, far from the
// December look, so no test depends on the day it runs.
inline constexpr CalendarDate kPinnedDate{2026, 3, 18};

}  // namespace engine::testing
