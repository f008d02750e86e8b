/*
 * Checks the step sequencer by measuring the wave it renders: its length, the loudness of each
 * step and the pitch. The fixture sets up one grid with a single sine track; the tests add notes
 * to it, render the loop and cut the result into steps with StepOf.
 */
#include "engine/audio/StepSequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/audio/AudioMeasure.h"

namespace engine {
namespace {

using audio_measure::Frames;
using audio_measure::MeasuredHz;
using audio_measure::Peak;

// This note number sounds at 440 Hz; adding 12 goes up an octave, to 880 Hz.
constexpr int kA4 = 69;

// 120 beats a minute, four steps a beat, eight steps: 0.125 s steps, a 1 s loop.
class StepSequencerTest : public ::testing::Test {
  protected:
    StepSequencerTest() : sequencer(120.0f, 4, 8) {
        Tone lead;
        lead.waveform = Waveform::Sine;
        lead.volume = 0.5f;
        lead.envelope = Envelope{0.005f, 0.0f, 1.0f, 0.03f};
        track = sequencer.AddTrack(lead);
    }

    // Step 2, for example, starts at 0.25 s and lasts 0.125 s. The span points into the clip's own
    // samples, so the clip must outlive it.
    std::span<const float> StepOf(const Wave& clip, int step) {
        return clip.Samples().subspan(Frames(0.125f * step), Frames(0.125f));
    }

    StepSequencer sequencer;
    int track;
};

TEST_F(StepSequencerTest, LoopIsExactlyTheGrid) {
    EXPECT_FLOAT_EQ(sequencer.StepSeconds(), 0.125f);
    EXPECT_FLOAT_EQ(sequencer.LoopSeconds(), 1.0f);
    EXPECT_EQ(sequencer.Render().FrameCount(), AudioClip::kSampleRate);
}

TEST_F(StepSequencerTest, NotesSoundOnTheirStepsAtTheirPitch) {
    ASSERT_TRUE(sequencer.AddNote(track, 2, kA4));
    ASSERT_TRUE(sequencer.AddNote(track, 5, kA4 + 12, 2));
    const Wave clip = sequencer.Render();
    for (int step = 0; step < 8; ++step) {
        // The second note is two steps long and so fills steps 5 and 6. A step counts as quiet up
        // to a peak of 0.4, which leaves room for a note's fading tail.
        const bool sounding = step == 2 || step == 5 || step == 6;
        EXPECT_EQ(Peak(StepOf(clip, step)) > 0.4f, sounding) << "step " << step;
    }
    // One cycle more or less in 0.125 s shifts the frequency by 8 Hz, which the tolerance of 10 Hz
    // covers.
    EXPECT_NEAR(MeasuredHz(StepOf(clip, 2)), 440.0f, 10.0f);
    EXPECT_NEAR(MeasuredHz(StepOf(clip, 5)), 880.0f, 10.0f);
}

TEST_F(StepSequencerTest, NoteOverTheEndContinuesAtTheStartWithoutAClick) {
    // Step 7 is the last of the grid, so the note's second half has to wrap round to step 0.
    ASSERT_TRUE(sequencer.AddNote(track, 7, kA4, 2));
    const Wave clip = sequencer.Render();
    EXPECT_GT(Peak(StepOf(clip, 0)), 0.4f);
    EXPECT_EQ(Peak(StepOf(clip, 3)), 0.0f);

    // Played in a loop, the jump from the last sample to the first is no bigger than the
    // steps inside the sound.
    const std::span<const float> samples = clip.Samples();
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST_F(StepSequencerTest, NotesOffTheGridAreRefused) {
    struct Case {
        int track;
        int step;
        int length;
    };
    // Each row breaks one rule: tracks -1 and 1 do not exist beside track 0, steps run from 0 to
    // 7, and a note needs a length of at least 1.
    const Case refused[] = {{-1, 0, 1}, {1, 0, 1}, {0, -1, 1}, {0, 8, 1}, {0, 0, 0}};
    for (const Case& c : refused) {
        EXPECT_FALSE(sequencer.AddNote(c.track, c.step, kA4, c.length))
            << "track " << c.track << ", step " << c.step << ", length " << c.length;
    }
    // A refused note must leave nothing behind, so the loop is still silent.
    EXPECT_EQ(Peak(sequencer.Render().Samples()), 0.0f);
}

}  // namespace
}  // namespace engine
