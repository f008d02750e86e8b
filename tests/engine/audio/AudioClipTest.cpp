#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// A 16-bit sample that wrapped round instead of holding at full scale would play as a loud
// click of the opposite sign.
TEST(AudioClipTest, KeepsFullScaleAndHoldsAnythingBeyondIt) {
    struct Case {
        float sample;
        std::int16_t stored;
    };
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {1.5f, 32767},
        {-7.0f, -32767},
        {std::numeric_limits<float>::infinity(), 32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {0.5f, 16384},
        {-0.5f, -16384},
        {0.4f / AudioClip::kFullScale, 0},
        {0.6f / AudioClip::kFullScale, 1},
        {-0.6f / AudioClip::kFullScale, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sample " + std::to_string(c.sample));
        const std::vector<float> samples{c.sample};
        EXPECT_EQ(AudioClip(samples).Samples()[0], c.stored);
    }
}

}  // namespace
}  // namespace engine
