/*
 * Makes and reshapes waves one sample at a time. Ringing builds a new tone; the others take a wave
 * and return a changed one, so calls can be chained, with Normalised or Finished as the last step
 * because later shaping would move the peak again. ScaleToPeak does the levelling for both of
 * those.
 */
#include "game/audio/ClipShaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Synth.h"

namespace game {

using engine::AudioClip;
using engine::Wave;

namespace {

// The moving cut-off is set once per block of this many frames, not for every sample.
constexpr int kFilterBlockFrames = 64;
constexpr float kEdgeFadeSeconds = 0.003f;
constexpr float kRingReleaseSeconds = 0.02f;

std::vector<float> Copy(const Wave& wave) {
    return {wave.Samples().begin(), wave.Samples().end()};
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A loudest sample of 0.5 with a peak of 0.8 gives a scale of 1.6. A silent or empty wave has
    // no peak to divide by and stays silent.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    for (float& sample : samples) {
        sample *= scale;
    }
}

}  // namespace

Wave ClipShaping::Ringing(float hz, float seconds, float volume, float halfLife) {
    // Negative lengths become zero first, since casting a negative float to an unsigned type is
    // undefined.
    const auto frames = static_cast<std::size_t>(std::max(seconds, 0.0f) * AudioClip::kSampleRate);
    std::vector<float> samples(frames);
    const double omega = 2.0 * std::numbers::pi * hz / AudioClip::kSampleRate;
    // Multiplying by this for halfLife seconds' worth of samples gives exactly one half. The floor
    // keeps a half-life of zero from dividing by zero.
    const double damping = std::exp2(-1.0 / (std::max(halfLife, 1e-4f) * AudioClip::kSampleRate));
    // y[n] = damping^n sin(n omega), two multiplies a sample.
    const double feedback = 2.0 * damping * std::cos(omega);
    const double damping2 = damping * damping;
    double previous = 0.0;
    // The recurrence needs two starting values, y[0] = 0 and y[1]; sample 0 is already zero, so
    // the loop begins at 1.
    double current = frames > 1 ? damping * std::sin(omega) : 0.0;
    for (std::size_t i = 1; i < frames; ++i) {
        samples[i] = static_cast<float>(volume * current);
        // From y[0] = 0 and y[1] = d sin(w), this gives 2 d^2 cos(w) sin(w), which is d^2 sin(2w),
        // the wanted y[2].
        const double next = feedback * current - damping2 * previous;
        previous = current;
        current = next;
    }
    const std::size_t release =
        std::min(frames, static_cast<std::size_t>(kRingReleaseSeconds * AudioClip::kSampleRate));
    for (std::size_t i = 0; i < release; ++i) {
        // Works back from the end: a release of 4 samples scales the last four by 0.75, 0.5, 0.25
        // and 0.
        samples[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
    }
    return Wave(std::move(samples));
}

Wave ClipShaping::Delayed(const Wave& wave, float seconds) {
    return engine::Synth::Concat({engine::Synth::Silence(seconds), wave});
}

Wave ClipShaping::Decaying(const Wave& wave, float halfLife) {
    std::vector<float> samples = Copy(wave);
    // One multiply a sample instead of an exp() a sample.
    const float factor = std::exp2(-1.0f / (std::max(halfLife, 1e-4f) * AudioClip::kSampleRate));
    float level = 1.0f;
    for (float& sample : samples) {
        sample *= level;
        level *= factor;
    }
    return Wave(std::move(samples));
}

Wave ClipShaping::Filtered(const Wave& wave, engine::BiquadFilter::Kind kind, float fromHz,
                           float toHz) {
    std::vector<float> samples = Copy(wave);
    engine::BiquadFilter filter(kind, fromHz, AudioClip::kSampleRate);
    const auto frames = static_cast<int>(samples.size());
    for (int start = 0; start < frames; start += kFilterBlockFrames) {
        const float fraction = static_cast<float>(start) / static_cast<float>(frames);
        // Equal steps in time give equal ratios: from 200 to 800 Hz, the halfway point is 400, not
        // 500. Both ends must be above zero.
        filter.SetCutoff(fromHz * std::pow(toHz / fromHz, fraction));
        filter.Process(samples.data() + start, std::min(kFilterBlockFrames, frames - start));
    }
    return Wave(std::move(samples));
}

Wave ClipShaping::Normalised(Wave wave, float peak) {
    std::vector<float> samples = std::move(wave).TakeSamples();
    ScaleToPeak(samples, peak);
    return Wave(std::move(samples));
}

Wave ClipShaping::Finished(const Wave& wave, float peak) {
    std::vector<float> samples = Copy(wave);
    ScaleToPeak(samples, peak);
    // At most half the wave, so the two ramps never overlap: 5 samples allow an edge of 2 and
    // leave the middle one alone.
    const int edge = std::min(static_cast<int>(kEdgeFadeSeconds * AudioClip::kSampleRate),
                              static_cast<int>(samples.size()) / 2);
    for (int i = 0; i < edge; ++i) {
        const float ramp = static_cast<float>(i) / static_cast<float>(edge);
        samples[i] *= ramp;
        samples[samples.size() - 1 - i] *= ramp;
    }
    return Wave(std::move(samples));
}

}  // namespace game
