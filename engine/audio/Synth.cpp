/*
 * Renders tones sample by sample and combines finished waves, either layered or end to end.
 * MakeTone turns a duration into a frame count, then multiplies volume, envelope level and
 * oscillator output for each frame, feeding the oscillator the sweep's current frequency.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int FramesFor(float seconds) {
    // Written as a negation so that NaN also gives 0 frames, since comparisons with NaN are false.
    if (!(seconds > 0.0f)) {
        return 0;
    }
    // The cap of 600 seconds bounds the buffer and keeps an infinite length out of the rounding.
    return static_cast<int>(std::lround(std::min(seconds, 600.0f) * AudioClip::kSampleRate));
}

// A sampled signal cannot carry frequencies above half its sample rate; they would fold back as
// lower ones.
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
        // Equal ratios sound like equal steps: halfway from 100 to 400 Hz this gives 200, where a
        // straight line would give 250.
        return startHz * std::pow(endHz / startHz, fraction);
    }
    return startHz + (endHz - startHz) * fraction;
}

}  // namespace

Wave Synth::MakeTone(const Tone& tone) {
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
    return Wave(std::move(samples));
}

Wave Synth::Silence(float seconds) {
    return Wave(std::vector<float>(static_cast<std::size_t>(FramesFor(seconds)), 0.0f));
}

Wave Synth::Mix(const std::vector<Wave>& waves) {
    std::size_t longest = 0;
    for (const Wave& wave : waves) {
        longest = std::max(longest, wave.Samples().size());
    }
    // Sized for the longest wave up front, so Add does not have to grow the buffer.
    Wave mixed(std::vector<float>(longest, 0.0f));
    for (const Wave& wave : waves) {
        mixed.Add(wave);
    }
    return mixed;
}

Wave Synth::Concat(const std::vector<Wave>& waves) {
    std::vector<float> samples;
    for (const Wave& wave : waves) {
        samples.insert(samples.end(), wave.Samples().begin(), wave.Samples().end());
    }
    return Wave(std::move(samples));
}

float Synth::NoteHz(int midiNote) {
    // Twelve semitones double the frequency, so note 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace engine
