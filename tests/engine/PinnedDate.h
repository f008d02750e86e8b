#pragma once

#include "engine/core/DeviceClock.h"

namespace engine::testing {

// The device's date in every test that does not set one: an ordinary day, far from the
// December look, so no test depends on the day it runs.
inline constexpr CalendarDate kPinnedDate{2026, 3, 18};
// The same day as the game's --date option takes it, for tests that start the built game.
inline constexpr const char* kPinnedDateOption = "2026-03-18";

}  // namespace engine::testing
