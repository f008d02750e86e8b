#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacerTest, StartsKeepASteadyCadence) {
    struct Case {
        const char* what;
        double now;       // when the frame before ended
        double expected;  // when the next one starts
    };
    // Each case follows the one before it on one pacer.
    const Case cases[] = {
        {"the first frame starts at once", 1.0, 1.0},
        {"a quick frame waits for the next start", 1.002, 1.0 + kPeriod},
        {"a frame that woke a little late keeps the cadence", 1.0 + kPeriod + 0.001,
         1.0 + 2 * kPeriod},
        {"a frame that ran long starts a new cadence at once", 1.2, 1.2},
        {"and the new cadence holds", 1.201, 1.2 + kPeriod},
    };
    FramePacer pacer(kPeriod);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(pacer.NextStart(c.now), c.expected, 1e-9);
    }
}

}  // namespace
}  // namespace engine
