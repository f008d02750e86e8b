/*
 * Drives the static engine clock by hand; Reset comes first and last because the clock's state is
 * shared with whatever runs next in the same program.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(TimeTest, FramesAreScaledAndALongFrameIsClamped) {
    Time::Reset();
    Time::SetTimeScale(0.5f);
    Time::Advance(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::Advance(30.0);  // the machine slept
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaximumDeltaTime);
    // The first frame adds 0.1 * 0.5 = 0.05, the clamped one half of the maximum.
    EXPECT_NEAR(Time::time(), 0.05 + Time::kMaximumDeltaTime / 2, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0) << "time never runs backwards";
    Time::Reset();
}

}  // namespace
}  // namespace engine
