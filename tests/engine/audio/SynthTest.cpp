/*
 * Checks the synthesizer by measuring the samples it returns rather than comparing them with
 * stored sound. Most tests describe a tone through MakeSpec, render it with Synth::MakeTone and
 * look at its length, peak, RMS or measured frequency. Others cover joining waves, lengths that
 * make no sound and the step from note numbers to frequencies.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "tests/engine/audio/AudioMeasure.h"

namespace engine {
namespace {

using audio_measure::Frames;
using audio_measure::MeasuredHz;
using audio_measure::Peak;
using audio_measure::Rms;

// Sets only the waveform, the sweep and the length. Volume and envelope keep the defaults of Tone,
// and the peaks near 0.5 expected below rest on those defaults.
Tone MakeSpec(Waveform waveform, float startHz, float endHz, float seconds) {
    Tone tone;
    tone.waveform = waveform;
    tone.startHz = startHz;
    tone.endHz = endHz;
    tone.seconds = seconds;
    return tone;
}

TEST(SynthTest, TonesHaveTheirLengthAndFrequency) {
    struct Case {
        Waveform waveform;
        const char* name;
        float hz;
        float seconds;
    };
    const Case cases[] = {
        {Waveform::Sine, "sine", 440.0f, 0.5f},
        {Waveform::Sine, "sine", 55.0f, 1.0f},
        {Waveform::Square, "square", 1000.0f, 0.25f},
        {Waveform::Triangle, "triangle", 330.0f, 0.3f},
        {Waveform::Saw, "saw", 2000.0f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.hz) + " Hz");
        const Wave clip = Synth::MakeTone(MakeSpec(c.waveform, c.hz, c.hz, c.seconds));
        EXPECT_EQ(clip.FrameCount(), Frames(c.seconds));
        EXPECT_FLOAT_EQ(clip.Length(), c.seconds);
        // The tolerance is 1 percent plus two cycles over the length of the clip, since a short
        // clip holds few cycles to measure. For 440 Hz over 0.5 s that is 4.4 + 4 = 8.4 Hz.
        EXPECT_NEAR(MeasuredHz(clip.Samples()), c.hz, 0.01f * c.hz + 2.0f / c.seconds);
        EXPECT_NEAR(Peak(clip.Samples()), 0.5f, 0.01f);
    }
}

TEST(SynthTest, EnvelopeStartsAndEndsAtSilence) {
    // These waveforms can be far from zero at any sample, so it is the envelope that has to bring
    // both ends down to silence.
    for (Waveform waveform : {Waveform::Square, Waveform::Saw, Waveform::Noise}) {
        Tone tone = MakeSpec(waveform, 800.0f, 800.0f, 0.2f);
        tone.envelope = Envelope{0.01f, 0.05f, 0.5f, 0.05f};
        const Wave clip = Synth::MakeTone(tone);
        const std::span<const float> samples = clip.Samples();
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
        // Full level at the end of the attack, the sustain level in the middle.
        EXPECT_LE(Peak(samples.subspan(Frames(0.008f), Frames(0.004f))), 0.5f);
        // The window runs from 0.008 s to 0.012 s, around the end of the 0.01 s attack.
        EXPECT_GT(Peak(samples.subspan(Frames(0.008f), Frames(0.004f))), 0.4f);
        // From 0.08 s to 0.13 s the tone is past attack and decay, which end at 0.06 s, and before
        // the release, which begins at 0.15 s. The limit is the volume 0.5 times the sustain level
        // 0.5.
        EXPECT_LE(Peak(samples.subspan(Frames(0.08f), Frames(0.05f))), 0.25f);
    }
}

TEST(SynthTest, SweepMovesFromStartToEndFrequency) {
    const Wave clip = Synth::MakeTone(MakeSpec(Waveform::Sine, 200.0f, 800.0f, 1.0f));
    const auto window = Frames(0.1f);
    // Even steps in pitch: the frequency at the middle of the first and last tenth.
    const float expectedFirst = 200.0f * std::pow(4.0f, 0.05f);
    // The whole sweep multiplies the frequency by 800 / 200 = 4, so the two windows centre on
    // about 214 Hz and 746 Hz. A sweep with even steps in Hz would give 230 and 770 and miss both
    // tolerances.
    const float expectedLast = 200.0f * std::pow(4.0f, 0.95f);
    EXPECT_NEAR(MeasuredHz(clip.Samples().first(window)), expectedFirst, 0.03f * expectedFirst);
    EXPECT_NEAR(MeasuredHz(clip.Samples().last(window)), expectedLast, 0.03f * expectedLast);
}

TEST(SynthTest, NoiseIsCentredAndTheSameEveryTime) {
    // Noise has no pitch, so it must sound even with both frequencies at 0.
    const Tone noise = MakeSpec(Waveform::Noise, 0.0f, 0.0f, 0.5f);
    const Wave first = Synth::MakeTone(noise);
    const Wave second = Synth::MakeTone(noise);
    EXPECT_TRUE(std::ranges::equal(first.Samples(), second.Samples()));
    const std::span<const float> samples = first.Samples();
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.0f) / samples.size();
    EXPECT_NEAR(mean, 0.0f, 0.01f);
    // Values spread evenly from -0.5 to 0.5 have an RMS of about 0.289; noise that only jumped
    // between the two extremes would have 0.5.
    EXPECT_NEAR(Rms(samples), 0.5f / std::sqrt(3.0f), 0.02f);  // uniform noise
}

TEST(SynthTest, MixOverlaysAndConcatAppends) {
    const Wave low = Synth::MakeTone(MakeSpec(Waveform::Sine, 220.0f, 220.0f, 0.3f));
    const Wave high = Synth::MakeTone(MakeSpec(Waveform::Square, 880.0f, 880.0f, 0.1f));

    const Wave mixed = Synth::Mix({low, high});
    EXPECT_EQ(mixed.FrameCount(), low.FrameCount());
    // The frames on both sides of the shorter wave's end are included: up to there the two waves
    // add up unscaled, and after it the longer one goes on alone.
    for (int i : {0, 100, high.FrameCount() - 1, high.FrameCount(), low.FrameCount() - 1}) {
        const float expected =
            low.Samples()[i] + (i < high.FrameCount() ? high.Samples()[i] : 0.0f);
        EXPECT_FLOAT_EQ(mixed.Samples()[i], expected) << "frame " << i;
    }

    const Wave joined = Synth::Concat({high, Synth::Silence(0.05f), low});
    EXPECT_EQ(joined.FrameCount(), high.FrameCount() + Frames(0.05f) + low.FrameCount());
    // Comparing from the end shows that the last wave starts right after the pause and is copied
    // unchanged.
    EXPECT_TRUE(std::ranges::equal(joined.Samples().last(low.FrameCount()), low.Samples()));
    EXPECT_EQ(Peak(joined.Samples().subspan(high.FrameCount(), Frames(0.05f))), 0.0f);
}

TEST(SynthTest, BadLengthsGiveEmptyClips) {
    // NaN needs its own case because every ordered comparison with it is false, so a test such as
    // seconds <= 0 would let it through.
    for (float seconds : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_EQ(Synth::MakeTone(MakeSpec(Waveform::Sine, 440.0f, 440.0f, seconds)).FrameCount(),
                  0);
        EXPECT_EQ(Synth::Silence(seconds).FrameCount(), 0);
    }
}

TEST(SynthTest, NoteNumbersFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(Synth::NoteHz(69), 440.0f);
    EXPECT_FLOAT_EQ(Synth::NoteHz(81), 880.0f);
    // Note 60 lies nine semitones below 69: 440 * 2^(-9/12) is about 261.63 Hz.
    EXPECT_NEAR(Synth::NoteHz(60), 261.63f, 0.01f);
}

}  // namespace
}  // namespace engine
