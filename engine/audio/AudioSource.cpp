#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/ClipWarmup.h"

namespace engine {

namespace {

constexpr double kOne = 4294967296.0;  // a whole frame in 32.32 fixed point
constexpr std::uint64_t kUnitStep = std::uint64_t{1} << 32;
constexpr float kToFloat = 1.0f / AudioClip::kFullScale;
// Neighbours are weighed in 15-bit steps of a frame: the products fit 32-bit integers, and
// the rounding is at most two of the clip's own 16-bit steps, 84 dB below full scale.
constexpr int kFractionBits = 15;
constexpr std::int32_t kFractionSteps = 1 << kFractionBits;

std::int32_t FractionSteps(std::uint64_t position) {
    return static_cast<std::int32_t>((position >> (32 - kFractionBits)) & (kFractionSteps - 1));
}

// The point between two samples, kFractionSteps times too large: in integers, so a frame
// takes one conversion to float rather than three.
std::int32_t Between(std::int32_t here, std::int32_t next, std::int32_t fractionSteps) {
    return here * kFractionSteps + (next - here) * fractionSteps;
}

// At the clip's own pitch, the usual case for music, every frame lies the same fraction past
// its sample: one pair of weights for the whole run, in a loop the compiler makes vector code
// of.
void AddAtOwnPitch(const std::int16_t* samples, float frac, float gain, float* out, int frames) {
    const float hereWeight = (1.0f - frac) * gain;
    const float nextWeight = frac * gain;
    for (int i = 0; i < frames; ++i) {
        out[i] += static_cast<float>(samples[i]) * hereWeight +
                  static_cast<float>(samples[i + 1]) * nextWeight;
    }
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    gain_.SetTarget(volume_);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        return;
    }
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::Play() {
    position_ = 0.0;
    gain_.Jump();
    if (clip_ && clip_->madeInSlices()) {
        // Playing starts from the beginning once the warm-up has made it, a few frames on.
        ClipWarmup::Hurry(clip_);
        playing_ = true;
        return;
    }
    playing_ = clip_ && clip_->FrameCount() > 0;
}

void AudioSource::Stop() {
    if (playing_ && clip_ && clip_->madeInSlices()) {
        // No longer waited for: a track switched away from at once is never made.
        ClipWarmup::Forget(clip_);
    }
    playing_ = false;
    position_ = 0.0;
}

void AudioSource::MixInto(float* bus, float* scratch, int frames) {
    if (!clip_->ready()) {
        return;
    }
    if (gain_.Ramping()) {
        std::fill_n(scratch, frames, 0.0f);
        const int written = Resample(scratch, frames, kToFloat);
        gain_.MixInto(scratch, bus, written);
    } else {
        // Straight into the bus at the steady volume: no pass over the frames of its own.
        Resample(bus, frames, gain_.Target() * kToFloat);
    }
}

int AudioSource::Resample(float* out, int frames, float gain) {
    const std::span<const std::int16_t> samples = clip_->Samples();
    const double end = static_cast<double>(samples.size());
    int written = 0;
    while (written < frames) {
        // Frames whose two neighbouring samples surely lie inside the clip (one frame is
        // kept back against rounding) take the fast path; the rest go one at a time.
        const double inside = std::ceil((end - 1.0 - position_) / pitch_) - 1.0;
        const int run = static_cast<int>(std::clamp(inside, 0.0, double(frames - written)));
        AddInside(samples.data(), gain, out + written, run);
        written += run;
        if (written == frames) {
            break;
        }
        out[written++] += AtEdge(samples) * gain;
        position_ += pitch_;
        if (position_ >= end) {
            if (!loop_) {
                Stop();
                break;
            }
            position_ = std::fmod(position_, end);
        }
    }
    return written;
}

void AudioSource::AddInside(const std::int16_t* samples, float gain, float* out, int frames) {
    // Fixed point, 32 bits of fraction: integer steps and shifts are much cheaper here than
    // turning doubles into indices, and still exact to a billionth of a frame.
    std::uint64_t position = static_cast<std::uint64_t>(position_ * kOne);
    const auto step = static_cast<std::uint64_t>(static_cast<double>(pitch_) * kOne);
    if (step == kUnitStep) {
        const auto frac = static_cast<float>(static_cast<double>(position & 0xFFFFFFFF) / kOne);
        AddAtOwnPitch(samples + (position >> 32), frac, gain, out, frames);
        position += static_cast<std::uint64_t>(frames) << 32;
    } else {
        const float stepGain = gain / kFractionSteps;
        // Unrolled, the loop's own counting and jumping is shared by four frames.
#pragma GCC unroll 4
        for (int i = 0; i < frames; ++i) {
            const auto index = static_cast<std::size_t>(position >> 32);
            out[i] += static_cast<float>(
                          Between(samples[index], samples[index + 1], FractionSteps(position))) *
                      stepGain;
            position += step;
        }
    }
    position_ = static_cast<double>(position) / kOne;
}

float AudioSource::AtEdge(std::span<const std::int16_t> samples) const {
    const auto index = static_cast<std::size_t>(position_);
    const auto fractionSteps =
        static_cast<std::int32_t>((position_ - static_cast<double>(index)) * kFractionSteps);
    const std::int16_t wrapSample = loop_ ? samples[0] : 0;
    const std::int16_t next = index + 1 < samples.size() ? samples[index + 1] : wrapSample;
    return static_cast<float>(Between(samples[index], next, fractionSteps)) / kFractionSteps;
}

void Play(const std::shared_ptr<AudioSource>& source) {
    if (source) {
        source->Play();
    }
}

}  // namespace engine
