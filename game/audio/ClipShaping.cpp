#include "game/audio/ClipShaping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace game {

using engine::AudioClip;

namespace {

constexpr int kFilterBlockFrames = 64;
constexpr float kEdgeFadeSeconds = 0.003f;

std::vector<float> Copy(const AudioClip& clip) {
    return {clip.Samples().begin(), clip.Samples().end()};
}

}  // namespace

AudioClip ClipShaping::Delayed(const AudioClip& clip, float seconds) {
    return engine::Synth::Concat({engine::Synth::Silence(seconds), clip});
}

AudioClip ClipShaping::Decaying(const AudioClip& clip, float halfLife) {
    std::vector<float> samples = Copy(clip);
    // One multiply a sample instead of an exp() a sample.
    const float factor = std::exp2(-1.0f / (std::max(halfLife, 1e-4f) * AudioClip::kSampleRate));
    float level = 1.0f;
    for (float& sample : samples) {
        sample *= level;
        level *= factor;
    }
    return AudioClip(std::move(samples));
}

AudioClip ClipShaping::Filtered(const AudioClip& clip, engine::BiquadFilter::Kind kind,
                                float fromHz, float toHz) {
    std::vector<float> samples = Copy(clip);
    engine::BiquadFilter filter(kind, fromHz, AudioClip::kSampleRate);
    const auto frames = static_cast<int>(samples.size());
    for (int start = 0; start < frames; start += kFilterBlockFrames) {
        const float fraction = static_cast<float>(start) / static_cast<float>(frames);
        filter.SetCutoff(fromHz * std::pow(toHz / fromHz, fraction));
        filter.Process(samples.data() + start, std::min(kFilterBlockFrames, frames - start));
    }
    return AudioClip(std::move(samples));
}

AudioClip ClipShaping::Finished(const AudioClip& clip, float peak) {
    std::vector<float> samples = Copy(clip);
    if (samples.empty()) {
        return clip;
    }
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    const int edge = std::min(static_cast<int>(kEdgeFadeSeconds * AudioClip::kSampleRate),
                              static_cast<int>(samples.size()) / 2);
    const auto last = samples.size() - 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= scale;
    }
    for (int i = 0; i < edge; ++i) {
        const float ramp = static_cast<float>(i) / static_cast<float>(edge);
        samples[i] *= ramp;
        samples[last - i] *= ramp;
    }
    return AudioClip(std::move(samples));
}

}  // namespace game
