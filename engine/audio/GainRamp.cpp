/*
 * Mixes with a gain that moves linearly to its target, the remaining ramp carrying over from block
 * to block.
 */
#include "engine/audio/GainRamp.h"

#include <algorithm>

namespace engine {

void GainRamp::SetTarget(float gain) {
    if (gain == target_) {
        return;
    }
    target_ = gain;
    framesLeft_ = kRampFrames;
    // A target set mid-glide starts a full ramp from the gain reached so far: from 0.5 to 1 each
    // step is 0.5 / 240.
    step_ = (target_ - current_) / kRampFrames;
}

void GainRamp::Jump() {
    current_ = target_;
    framesLeft_ = 0;
}

void GainRamp::MixInto(const float* in, float* out, int frames) {
    const int ramped = std::min(frames, framesLeft_);
    for (int i = 0; i < ramped; ++i) {
        current_ += step_;
        out[i] += in[i] * current_;
    }
    framesLeft_ -= ramped;
    if (framesLeft_ > 0) {
        return;
    }
    // Landing on the target itself drops the rounding error the steps gathered.
    current_ = target_;
    const float gain = target_;
    for (int i = ramped; i < frames; ++i) {
        out[i] += in[i] * gain;
    }
}

void GainRamp::Advance(int frames) {
    const int ramped = std::min(frames, framesLeft_);
    current_ += step_ * static_cast<float>(ramped);
    framesLeft_ -= ramped;
    if (framesLeft_ == 0) {
        current_ = target_;
    }
}

}  // namespace engine
