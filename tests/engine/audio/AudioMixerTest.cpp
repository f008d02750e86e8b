/*
 * Plays synthesised sines through a mixer and measures loudness, frequency and length in what it
 * renders. Play makes a source, sets it up and starts it; Render then pulls samples from the
 * fixture's one mixer, which moves its sources on. The source that Play returns must be held for
 * as long as it should be heard, since dropping it silences it. Where cases set parameters that
 * later cases would hear, each starts with a new mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "tests/engine/audio/AudioMeasure.h"

namespace engine {
namespace {

using audio_measure::AudibleFrames;
using audio_measure::Frames;
using audio_measure::MeasuredHz;
using audio_measure::Peak;
using audio_measure::Rms;

constexpr float kAmplitude = 0.25f;
// A sine's RMS is its peak divided by the square root of two: here about 0.177.
const float kToneRms = kAmplitude / std::sqrt(2.0f);

// A steady sine: no attack or release, a whole number of periods, so it loops cleanly.
std::shared_ptr<const AudioClip> SteadyTone(float hz, float seconds) {
    Tone tone;
    tone.startHz = tone.endHz = hz;
    // The caller picks a length that fits the frequency: 440 Hz for 0.1 s is 44 periods.
    tone.seconds = seconds;
    tone.volume = kAmplitude;
    tone.envelope = Envelope{0.0f, 0.0f, 1.0f, 0.0f};
    return std::make_shared<AudioClip>(Synth::MakeTone(tone).Samples());
}

class AudioMixerTest : public ::testing::Test {
  protected:
    std::shared_ptr<AudioSource> Play(MixerGroup group, std::shared_ptr<const AudioClip> clip,
                                      bool loop, float pitch = 1.0f) {
        auto source = mixer.CreateSource(group);
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->SetPitch(pitch);
        source->Play();
        return source;
    }

    std::vector<float> Render(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(Frames(seconds)));
        mixer.Render(out.data(), static_cast<int>(out.size()));
        return out;
    }

    // What is heard once volume ramps and filters have settled.
    std::vector<float> RenderSettled(float seconds) {
        // 2400 frames at 48000 a second, rendered only to be thrown away.
        Render(0.05f);
        return Render(seconds);
    }

    AudioMixer mixer;
};

struct GroupVolumeCase {
    MixerGroup sourceGroup;
    const char* parameter;
    float decibels;
    float expectedGain;
};

TEST_F(AudioMixerTest, GroupVolumesScaleOnlyTheirOwnGroup) {
    // Gain is 10 to the power of dB / 20: -20 gives 0.1 and 6.0206 gives 2. At -80 and below
    // silence is expected, not the 0.0001 of the formula. The last three rows set one group's
    // volume and play in another, which must not change.
    const GroupVolumeCase cases[] = {
        {MixerGroup::Music, "bgmusic", 0.0f, 1.0f},
        {MixerGroup::Music, "bgmusic", -6.0206f, 0.5f},
        {MixerGroup::Music, "bgmusic", -80.0f, 0.0f},
        {MixerGroup::Effects, "fxs", -99.0f, 0.0f},
        {MixerGroup::Effects, "fxs", 6.0206f, 2.0f},
        {MixerGroup::Disco, "disco", -80.0f, 0.0f},
        {MixerGroup::Disco, "disco", -20.0f, 0.1f},
        {MixerGroup::Effects, "bgmusic", -80.0f, 1.0f},
        {MixerGroup::Music, "disco", -80.0f, 1.0f},
        {MixerGroup::Master, "fxs", -80.0f, 1.0f},
    };
    for (const GroupVolumeCase& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " at " + std::to_string(c.decibels) + " dB");
        // Without a new mixer, the music muted in the third row would still be muted in the ninth,
        // which expects it at full level.
        mixer = AudioMixer();
        ASSERT_TRUE(mixer.SetFloat(c.parameter, c.decibels));
        auto source = Play(c.sourceGroup, SteadyTone(440.0f, 0.1f), true);
        // The tolerance is 1% of the full tone, not of the expected level, so that rows expecting
        // 0 have one too.
        EXPECT_NEAR(Rms(RenderSettled(0.2f)), kToneRms * c.expectedGain, 0.01f * kToneRms);
    }
}

TEST_F(AudioMixerTest, MutedGroupIsSilentToTheLastSample) {
    mixer.SetFloat("fxs", -80.0f);
    auto source = Play(MixerGroup::Effects, SteadyTone(440.0f, 0.1f), true);
    // Compared exactly: a gain of 0.0001 would still leave samples of up to 0.000025.
    EXPECT_EQ(Peak(RenderSettled(0.5f)), 0.0f);
}

TEST_F(AudioMixerTest, PitchChangesLengthAndTone) {
    struct Case {
        float pitch;
        float expectedSeconds;
        float expectedHz;
    };
    // Pitch is a playing speed: at 2 the 0.2 s clip lasts 0.1 s and its 1000 Hz is heard as 2000.
    const Case cases[] = {{0.5f, 0.4f, 500.0f},
                          {1.0f, 0.2f, 1000.0f},
                          {1.5f, 0.2f / 1.5f, 1500.0f},
                          {2.0f, 0.1f, 2000.0f}};
    const auto clip = SteadyTone(1000.0f, 0.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch));
        auto source = Play(MixerGroup::Effects, clip, false, c.pitch);
        // Longer than the slowest case, which takes 0.4 s, so each source must have ended by then.
        const std::vector<float> heard = Render(0.6f);
        const int audible = AudibleFrames(heard);
        EXPECT_NEAR(audible, Frames(c.expectedSeconds), 5);
        // Only the audible part is measured: the silence after it has no zero crossings and would
        // lower the frequency.
        EXPECT_NEAR(MeasuredHz(std::span(heard).first(audible)), c.expectedHz,
                    0.01f * c.expectedHz);
        EXPECT_FALSE(source->IsPlaying());
    }
}

// The mixer reads 16-bit samples: what it plays must be the synthesised wave, interpolated
// between samples at the pitch, whether the pitch is the clip's own or not, and whether the
// play position sits on a sample or between two.
TEST_F(AudioMixerTest, PlaysTheWaveItWasMadeFrom) {
    Tone tone;
    tone.startHz = tone.endHz = 1234.5f;
    tone.volume = 0.9f;
    const Wave wave = Synth::MakeTone(tone);
    const std::span<const float> made = wave.Samples();
    struct Case {
        float firstPitch;  // for one frame, which may leave the position between samples
        float pitch;
    };
    const Case cases[] = {{1.0f, 1.0f}, {1.5f, 1.0f}, {1.0f, 0.73f}, {0.37f, 1.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.firstPitch) + " then " + std::to_string(c.pitch));
        auto source =
            Play(MixerGroup::Effects, std::make_shared<AudioClip>(made), false, c.firstPitch);
        // Exactly one frame, which moves the position by the first pitch: 1.0 puts it on sample 1,
        // 1.5 halfway between samples 1 and 2.
        Render(1.0f / AudioClip::kSampleRate);
        source->SetPitch(c.pitch);
        const std::vector<float> heard = Render(0.05f);
        // A double, so that adding the pitch 2400 times does not build up a visible error.
        double position = c.firstPitch;
        float largestError = 0.0f;
        for (float sample : heard) {
            const auto index = static_cast<std::size_t>(position);
            const auto frac = static_cast<float>(position - static_cast<double>(index));
            // Linear interpolation, which also reads the next sample: the 1.9 case reaches
            // position 4558.5 or so, so the wave needs at least 4560 samples.
            const float expected = made[index] + frac * (made[index + 1] - made[index]);
            largestError = std::max(largestError, std::abs(sample - expected));
            position += c.pitch;
        }
        // About three steps of a 16-bit sample, each 1/32767, which leaves room for rounding but
        // not for a wrong position.
        EXPECT_LT(largestError, 1e-4f);
    }
}

TEST_F(AudioMixerTest, LoopedSourceKeepsSoundingAndOneShotEnds) {
    const auto clip = SteadyTone(440.0f, 0.1f);
    auto looped = Play(MixerGroup::Music, clip, true);
    auto oneShot = Play(MixerGroup::Effects, clip, false);
    mixer.SetFloat("fxs", 0.0f);
    const std::vector<float> heard = Render(1.0f);
    // The one-shot ends after 0.1 s, so the last 0.2 s hold the loop alone; while both play, the
    // level is higher.
    EXPECT_NEAR(Rms(std::span(heard).last(Frames(0.2f))), kToneRms, 0.01f * kToneRms);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_FALSE(oneShot->IsPlaying());
}

TEST_F(AudioMixerTest, TinyLoopsAtAnyPitchStayInsideTheClip) {
    struct Case {
        int frames;
        float pitch;
    };
    // A step may be longer than the clip: at pitch 7.3 a 2-frame loop is passed more than three
    // times in one frame, so taking the length off once would leave the position outside.
    const Case cases[] = {{1, 1.0f}, {2, 7.3f}, {3, 0.37f}, {5, 10.0f}, {480, 1.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames at pitch " + std::to_string(c.pitch));
        // With all samples equal, interpolating between any two gives 0.25 again, wherever in the
        // clip the position falls.
        auto clip = std::make_shared<AudioClip>(std::vector<float>(c.frames, 0.25f));
        auto source = Play(MixerGroup::Effects, clip, true, c.pitch);
        const std::vector<float> heard = Render(0.05f);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(Rms(std::span(heard).last(Frames(0.01f))), 0.25f, 1e-4f);
    }
}

TEST_F(AudioMixerTest, StoppedOrDroppedSourceFallsSilent) {
    enum class Ending { Stop, Drop };
    for (Ending ending : {Ending::Stop, Ending::Drop}) {
        SCOPED_TRACE(ending == Ending::Stop ? "stopped" : "dropped");
        auto source = Play(MixerGroup::Effects, SteadyTone(440.0f, 0.1f), true);
        // Shows that the source was sounding, without which the silence below would prove nothing.
        ASSERT_GT(Rms(Render(0.1f)), 0.9f * kToneRms);
        if (ending == Ending::Stop) {
            source->Stop();
        } else {
            // Letting go of the handle must be enough: a loop never ends by itself, so a mixer
            // that kept it would play it on.
            source.reset();
        }
        Render(0.02f);  // the high-pass filter's faint tail
        EXPECT_LT(Peak(Render(0.2f)), 1e-4f);
    }
}

TEST_F(AudioMixerTest, FiltersKeepOneSideOfTheirCutoff) {
    struct Case {
        const char* filter;
        float cutoffHz;
        float toneHz;
        bool kept;
    };
    // In the first four rows the tone is eight or ten times away from the cutoff, so the result
    // does not hang on the filter's exact slope. The last two set each filter to the open end of
    // its range, where it must let the tone through.
    const Case cases[] = {
        {"lowpass", 1000.0f, 100.0f, true},   {"lowpass", 1000.0f, 8000.0f, false},
        {"highpass", 1000.0f, 100.0f, false}, {"highpass", 1000.0f, 8000.0f, true},
        {"lowpass", 22000.0f, 8000.0f, true}, {"highpass", 10.0f, 100.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " at " + std::to_string(c.cutoffHz) + " Hz, tone " +
                     std::to_string(c.toneHz) + " Hz");
        mixer = AudioMixer();
        ASSERT_TRUE(mixer.SetFloat(c.filter, c.cutoffHz));
        auto source = Play(MixerGroup::Music, SteadyTone(c.toneHz, 0.1f), true);
        const float ratio = Rms(RenderSettled(0.2f)) / kToneRms;
        // Kept means a loss of less than about 1 dB, removed a drop of more than about 26 dB.
        if (c.kept) {
            EXPECT_GT(ratio, 0.9f);
        } else {
            EXPECT_LT(ratio, 0.05f);
        }
    }
}

TEST_F(AudioMixerTest, ParametersStartNeutralAndKeepToTheirRange) {
    struct Case {
        const char* name;
        float defaultValue;
        float setTo;
        float reads;
    };
    // Numbers out of range are clamped, not refused: 50 dB reads back as 20, and a high-pass
    // cutoff of 0 as 10. A volume of -99 reads back as it was set, although it is already silent
    // at -80.
    const Case cases[] = {
        {"bgmusic", 0.0f, 50.0f, 20.0f},       {"fxs", 0.0f, -99.0f, -99.0f},
        {"disco", 0.0f, -3.0f, -3.0f},         {"highpass", 10.0f, 0.0f, 10.0f},
        {"lowpass", 22000.0f, 1e6f, 22000.0f}, {"lowpass", 22000.0f, 440.0f, 440.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer fresh;
        // Not one of the defaults, so a GetFloat that wrote nothing would fail the next check.
        float value = -1.0f;
        ASSERT_TRUE(fresh.GetFloat(c.name, value));
        EXPECT_EQ(value, c.defaultValue);
        ASSERT_TRUE(fresh.SetFloat(c.name, c.setTo));
        ASSERT_TRUE(fresh.GetFloat(c.name, value));
        EXPECT_EQ(value, c.reads);
    }
}

TEST_F(AudioMixerTest, UnknownNamesAndNonNumbersAreRefused) {
    const char* known[] = {"bgmusic", "fxs", "disco", "highpass", "lowpass"};
    const auto snapshot = [&] {
        std::vector<float> values;
        for (const char* name : known) {
            float value = 0.0f;
            mixer.GetFloat(name, value);
            values.push_back(value);
        }
        return values;
    };
    const std::vector<float> before = snapshot();
    // Names must match exactly, including case and spaces. "master" is refused too: there is a
    // Master group, but no parameter of that name.
    for (const char* name : {"", "BGMUSIC", "bgmusic ", "master", "volume", "lowpass2"}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        EXPECT_FALSE(mixer.SetFloat(name, -40.0f));
        // A refused read must leave the caller's variable as it was.
        float value = 123.0f;
        EXPECT_FALSE(mixer.GetFloat(name, value));
        EXPECT_EQ(value, 123.0f);
    }
    for (const char* name : known) {
        EXPECT_FALSE(mixer.SetFloat(name, std::numeric_limits<float>::quiet_NaN())) << name;
    }
    // Comparing all the values also catches a refused call that changed a different parameter. A
    // NaN that was stored would fail here as well, since it is not equal even to itself.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AudioMixerTest, AdvanceCarriesFractionsOfFrames) {
    // Steps of 2.5 frames: 1920 of them are exactly the clip's 4800 frames.
    const float step = 2.5f / AudioClip::kSampleRate;
    auto source = Play(MixerGroup::Effects, SteadyTone(440.0f, 0.1f), false);
    // 1915 steps make 4787.5 frames, just short of the end, and ten more make 4812.5, just past
    // it. Dropping the half frame each time would reach only 3850 after all 1925 steps; rounding
    // it up would end the clip after 1600.
    for (int i = 0; i < 1915; ++i) {
        mixer.Advance(step);
    }
    EXPECT_TRUE(source->IsPlaying());
    for (int i = 0; i < 10; ++i) {
        mixer.Advance(step);
    }
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, SourceWithoutClipOrBadSettingsStaysQuiet) {
    auto empty = mixer.CreateSource(MixerGroup::Effects);
    // Play does not start a source that has no clip, nor, below, one whose clip has no samples.
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    empty->SetClip(std::make_shared<AudioClip>());
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());

    auto source = Play(MixerGroup::Effects, SteadyTone(440.0f, 0.1f), true);
    // A NaN volume is ignored and the old value stays, while an infinite pitch is held at the
    // maximum.
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    source->SetPitch(std::numeric_limits<float>::infinity());
    EXPECT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->Pitch(), AudioSource::kMaxPitch);
    // A negative volume must give silence, not the same wave turned upside down, which would sound
    // just as loud.
    source->SetVolume(-1.0f);
    EXPECT_EQ(Peak(RenderSettled(0.1f)), 0.0f);
}

}  // namespace
}  // namespace engine
