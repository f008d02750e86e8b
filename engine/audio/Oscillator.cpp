/*
 * Produces one sample per call, either by reading a waveform at the current phase and then moving
 * the phase on, or from a pseudo-random generator that ignores the frequency.
 */
#include "engine/audio/Oscillator.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

float Oscillator::Next(float frequencyHz) {
    if (waveform_ == Waveform::Noise) {
        return NextNoise();
    }
    const float sample = Shape();
    phase_ += static_cast<double>(frequencyHz) / AudioClip::kSampleRate;
    // Keeps only the fraction, so 1.25 becomes 0.25 and precision does not fade as a long sound
    // goes on.
    phase_ -= std::floor(phase_);
    return sample;
}

float Oscillator::Shape() const {
    const auto phase = static_cast<float>(phase_);
    switch (waveform_) {
        case Waveform::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Starts at 0 and rises, like the sine.
            return phase < 0.25f   ? 4.0f * phase
                   : phase < 0.75f ? 2.0f - 4.0f * phase
                                   : 4.0f * phase - 4.0f;
        case Waveform::Saw:
            return phase < 0.5f ? 2.0f * phase : 2.0f * phase - 2.0f;
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

float Oscillator::NextNoise() {
    // xorshift32
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on 0.
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

}  // namespace engine
