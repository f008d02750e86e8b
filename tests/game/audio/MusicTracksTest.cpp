/*
 * Checks the two background tracks as sample data and the date rule that picks between them. The
 * parameterized tests decode each track and measure its length, level and loop seam. The plain
 * tests check that a track is shared between calls and set the device clock to try dates around
 * the switch.
 */
#include "game/audio/MusicTracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/PinnedDate.h"
#include "tests/engine/audio/AudioMeasure.h"

namespace game {
namespace {

using audio_measure::Peak;
using audio_measure::Rms;

struct Track {
    const char* name;
    // A function and not a clip, so listing the parameters does not render the music; that happens
    // once a test calls it.
    std::shared_ptr<const engine::AudioClip> (*clip)();
};

class BothTracks : public ::testing::TestWithParam<Track> {};

TEST_P(BothTracks, AreLoopsOfPleasantLevel) {
    const auto clip = GetParam().clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->Length(), 8.0f);
    EXPECT_LE(clip->Length(), 30.0f);
    const std::vector<float> samples = audio_measure::Decoded(*clip);
    EXPECT_LE(Peak(samples), 0.95f) << "leaves room for the sound effects";
    EXPECT_GE(Rms(samples), 0.05f);
    EXPECT_LE(Rms(samples), 0.3f);
}

// The last sample runs into the first as smoothly as any two neighbours inside the track.
TEST_P(BothTracks, LoopsWithoutAClick) {
    const std::vector<float> samples = audio_measure::Decoded(*GetParam().clip());
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    // When the track loops, the first sample follows the last, so this is the step heard at the
    // join. It must be small in itself and no larger than steps inside the track.
    const float seam = std::abs(samples.front() - samples.back());
    EXPECT_LT(seam, 0.05f);
    EXPECT_LE(seam, largestStep);
}

INSTANTIATE_TEST_SUITE_P(MusicTracksTest, BothTracks,
                         ::testing::Values(Track{"Normal", MusicTracks::Normal},
                                           Track{"December", MusicTracks::December}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicTracksTest, AreRenderedOnceAndDiffer) {
    // Compares pointers, so a second call must return the same clip and not an equal copy.
    EXPECT_EQ(MusicTracks::Normal(), MusicTracks::Normal());
    EXPECT_NE(MusicTracks::Normal()->FrameCount(), MusicTracks::December()->FrameCount());
}

TEST(MusicTracksTest, DecemberTrackPlaysFromTheFifthOfDecember) {
    struct Case {
        int year, month, day;
        bool december;
    };
    // The cases sit on both sides of each edge: December 4 and 5, then December 31 and January 1.
    // The year plays no part.
    const Case cases[] = {
        {2024, 12, 4, false}, {2024, 12, 5, true},   {2024, 12, 31, true},
        {2025, 1, 1, false},  {2024, 11, 30, false}, {2023, 6, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        engine::DeviceClock::SetDate({c.year, c.month, c.day});
        EXPECT_EQ(MusicTracks::ForToday(),
                  c.december ? MusicTracks::December() : MusicTracks::Normal());
    }
    // The clock is shared by the whole test program, so the pinned date is put back for later
    // tests. The loop uses EXPECT, which does not return early, so a failed case still gets here.
    engine::DeviceClock::SetDate(engine::testing::kPinnedDate);
}

}  // namespace
}  // namespace game
