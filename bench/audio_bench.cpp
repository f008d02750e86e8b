/*
 * Measures how long the mixer takes to render looping synthesised tones: a full second of 32
 * sources, then a single frame of three. Each benchmark makes its clips and sources before the
 * timing starts and keeps the sources in a vector until it ends. Only Render is timed, writing to
 * one buffer that every pass reuses. Since the sources loop, none runs out however many passes are
 * made.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::MixerGroup;
using engine::Synth;
using engine::Tone;
using engine::Waveform;

// One second of the mix with 32 looping sources spread over the three exposed groups,
// at assorted pitches, with both filters active.
void BM_MixOneSecondOf32Sources(benchmark::State& state) {
    AudioMixer mixer;
    mixer.SetFloat("highpass", 120.0f);
    mixer.SetFloat("lowpass", 6000.0f);
    mixer.SetFloat("fxs", -6.0f);

    const MixerGroup groups[] = {MixerGroup::Music, MixerGroup::Effects, MixerGroup::Disco};
    const Waveform waves[] = {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Noise};
    std::vector<std::shared_ptr<AudioSource>> sources;
    for (int i = 0; i < 32; ++i) {
        Tone tone;
        tone.waveform = waves[i % 4];
        // Equal start and end frequencies keep the pitch steady within a clip.
        tone.startHz = tone.endHz = Synth::NoteHz(48 + i);
        // From 0.3 s for the first clip to 1.85 s for the last, so the clips reach their loop
        // points at different times.
        tone.seconds = 0.3f + 0.05f * static_cast<float>(i);
        tone.volume = 0.05f;
        auto source = mixer.CreateSource(groups[i % 3]);
        source->SetClip(std::make_shared<AudioClip>(Synth::MakeTone(tone).Samples()));
        source->SetPitch(0.8f + 0.03f * static_cast<float>(i));
        source->SetVolume(0.7f);
        source->SetLoop(true);
        source->Play();
        sources.push_back(std::move(source));
    }

    std::vector<float> second(AudioClip::kSampleRate);
    for (auto _ : state) {
        mixer.Render(second.data(), static_cast<int>(second.size()));
        // Nothing reads the mix, so these two calls make the compiler treat the buffer as used and
        // keep the writes to it.
        benchmark::DoNotOptimize(second.data());
        benchmark::ClobberMemory();
    }
    // Items are samples here: the reported rate divided by kSampleRate tells how many times faster
    // than real time the mix runs.
    state.SetItemsProcessed(state.iterations() * AudioClip::kSampleRate);
}
BENCHMARK(BM_MixOneSecondOf32Sources)->Unit(benchmark::kMillisecond);

// One 60 fps frame of what a scene plays: the music at its own pitch and two taps at the
// slightly random pitches the game gives them.
void BM_MixAFrameOfMusicAndTaps(benchmark::State& state) {
    AudioMixer mixer;
    std::vector<std::shared_ptr<AudioSource>> sources;
    const auto play = [&](MixerGroup group, const Tone& tone, float pitch, float volume) {
        auto source = mixer.CreateSource(group);
        source->SetClip(std::make_shared<AudioClip>(Synth::MakeTone(tone).Samples()));
        source->SetPitch(pitch);
        source->SetVolume(volume);
        source->SetLoop(true);
        source->Play();
        sources.push_back(std::move(source));
    };
    play(MixerGroup::Music, {.waveform = Waveform::Triangle, .seconds = 16.0f}, 1.0f, 0.55f);
    // A tap of 0.15 s would be over after about nine frames; looping keeps both taps sounding in
    // every measured frame.
    play(MixerGroup::Effects, {.startHz = 900.0f, .endHz = 300.0f, .seconds = 0.15f}, 0.97f, 1.0f);
    play(MixerGroup::Effects, {.startHz = 600.0f, .endHz = 200.0f, .seconds = 0.2f}, 1.04f, 1.0f);

    // Whole-number division: a rate of 48000, for example, would give 800 samples. To keep up with
    // 60 fps, a pass must stay well below 16.7 ms.
    constexpr int kFrameSamples = AudioClip::kSampleRate / 60;
    std::vector<float> frame(kFrameSamples);
    for (auto _ : state) {
        mixer.Render(frame.data(), kFrameSamples);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MixAFrameOfMusicAndTaps)->Unit(benchmark::kMicrosecond);

}  // namespace
