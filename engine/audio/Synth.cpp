#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int FramesFor(float seconds) {
    if (!(seconds > 0.0f)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(seconds, 600.0f) * AudioClip::kSampleRate));
}

float NyquistClamped(float hz) {
    return std::clamp(hz, 0.0f, 0.5f * static_cast<float>(AudioClip::kSampleRate));
}

// The frequency a fraction 0..1 of the way through a sweep: even steps in pitch when both
// ends are audible, a straight line otherwise.
float SweepHz(float startHz, float endHz, float fraction) {
    if (startHz == endHz) {
        return startHz;  // a steady tone: no sweep to compute, per sample
    }
    if (startHz > 0.0f && endHz > 0.0f) {
        return startHz * std::pow(endHz / startHz, fraction);
    }
    return startHz + (endHz - startHz) * fraction;
}

}  // namespace

AudioClip Synth::MakeTone(const Tone& tone) {
    const int frames = FramesFor(tone.seconds);
    const float startHz = NyquistClamped(tone.startHz);
    const float endHz = NyquistClamped(tone.endHz);
    Oscillator oscillator(tone.waveform);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / AudioClip::kSampleRate;
        const float hz = SweepHz(startHz, endHz, static_cast<float>(i) / frames);
        samples[i] = tone.volume * tone.envelope.LevelAt(t, tone.seconds) * oscillator.Next(hz);
    }
    return AudioClip(std::move(samples));
}

AudioClip Synth::Silence(float seconds) {
    return AudioClip(std::vector<float>(static_cast<std::size_t>(FramesFor(seconds)), 0.0f));
}

AudioClip Synth::Mix(const std::vector<AudioClip>& clips) {
    std::size_t longest = 0;
    for (const AudioClip& clip : clips) {
        longest = std::max(longest, clip.Samples().size());
    }
    std::vector<float> samples(longest, 0.0f);
    for (const AudioClip& clip : clips) {
        std::transform(clip.Samples().begin(), clip.Samples().end(), samples.begin(),
                       samples.begin(), std::plus<>());
    }
    return AudioClip(std::move(samples));
}

AudioClip Synth::Concat(const std::vector<AudioClip>& clips) {
    std::vector<float> samples;
    for (const AudioClip& clip : clips) {
        samples.insert(samples.end(), clip.Samples().begin(), clip.Samples().end());
    }
    return AudioClip(std::move(samples));
}

float Synth::NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace engine
