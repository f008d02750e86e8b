/*
 * Filters samples in place through one second-order section. Construction and SetCutoff both clamp
 * the cut-off and recompute the coefficients, while Process carries two state values from one
 * block to the next, so blocks of any size join without a seam.
 */
#include "engine/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kButterworthQ = 1.0 / std::numbers::sqrt2;

}  // namespace

BiquadFilter::BiquadFilter(Kind kind, float cutoffHz, int sampleRate)
    : kind_(kind), cutoffHz_(0.0f), sampleRate_(sampleRate) {
    SetCutoff(cutoffHz);
}

void BiquadFilter::SetCutoff(float cutoffHz) {
    // The formulas only hold strictly between 0 Hz and the Nyquist frequency.
    cutoffHz_ = std::clamp(cutoffHz, 1.0f, 0.49f * static_cast<float>(sampleRate_));
    ComputeCoefficients();
}

void BiquadFilter::ComputeCoefficients() {
    const double w0 = 2.0 * std::numbers::pi * cutoffHz_ / sampleRate_;
    const double cosW0 = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
    const double a0 = 1.0 + alpha;
    // The low-pass passes 0 Hz at gain 1, as its b terms and its denominator both sum to 2 - 2 *
    // cosW0; the high-pass b terms sum to 0 there.
    const double edge = kind_ == Kind::LowPass ? 1.0 - cosW0 : 1.0 + cosW0;
    b0_ = edge / 2.0 / a0;
    b1_ = (kind_ == Kind::LowPass ? edge : -edge) / a0;
    b2_ = b0_;
    a1_ = -2.0 * cosW0 / a0;
    a2_ = (1.0 - alpha) / a0;
}

void BiquadFilter::Process(float* samples, int frames) {
    // Transposed direct form II.
    for (int i = 0; i < frames; ++i) {
        const double x = samples[i];
        const double y = b0_ * x + z1_;
        // Reads z2_ from the previous sample, so it must run before z2_ is overwritten.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        samples[i] = static_cast<float>(y);
    }
}

void BiquadFilter::Reset() {
    z1_ = 0.0;
    z2_ = 0.0;
}

}  // namespace engine
