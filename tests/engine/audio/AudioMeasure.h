#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

// What a listener would notice in a rendered buffer.
namespace audio_measure {

// A finished clip's samples as floats in -1..1, as the mixer reads them.
inline std::vector<float> Decoded(const engine::AudioClip& clip) {
    std::vector<float> samples;
    for (std::int16_t sample : clip.Samples()) {
        samples.push_back(static_cast<float>(sample) / engine::AudioClip::kFullScale);
    }
    return samples;
}

inline float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

inline float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Sign changes between non-zero samples.
inline int ZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    int lastSign = 0;
    for (float sample : samples) {
        const int sign = (sample > 0.0f) - (sample < 0.0f);
        if (sign != 0 && lastSign != 0 && sign != lastSign) {
            ++crossings;
        }
        if (sign != 0) {
            lastSign = sign;
        }
    }
    return crossings;
}

// The frequency of a periodic sound: it crosses zero twice a period.
inline float MeasuredHz(std::span<const float> samples) {
    const float seconds = static_cast<float>(samples.size()) / engine::AudioClip::kSampleRate;
    return static_cast<float>(ZeroCrossings(samples)) / 2.0f / seconds;
}

// Frames up to the last one louder than the threshold.
inline int AudibleFrames(std::span<const float> samples, float threshold = 0.01f) {
    for (auto i = samples.size(); i > 0; --i) {
        if (std::abs(samples[i - 1]) > threshold) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

inline int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * engine::AudioClip::kSampleRate));
}

}  // namespace audio_measure
