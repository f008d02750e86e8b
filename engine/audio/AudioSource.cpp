#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/ClipWarmup.h"

namespace engine {

namespace {

constexpr double kOne = 4294967296.0;  // a whole frame in 32.32 fixed point
constexpr std::uint64_t kUnitStep = std::uint64_t{1} << 32;
// Neighbours are weighed in 15-bit steps of a frame: the products fit 32-bit integers, and
// the rounding is at most two of the clip's own 16-bit steps, 84 dB below full scale.
constexpr int kFractionBits = 15;
constexpr std::int32_t kFractionSteps = 1 << kFractionBits;

std::int32_t FractionSteps(std::uint64_t position) {
    return static_cast<std::int32_t>((position >> (32 - kFractionBits)) & (kFractionSteps - 1));
}

// In integers, so a frame takes one conversion to float rather than three.
float Between(std::int32_t here, std::int32_t next, std::int32_t fractionSteps) {
    return static_cast<float>(here * kFractionSteps + (next - here) * fractionSteps) /
           kFractionSteps;
}

// At the clip's own pitch, the usual case for music, every frame lies the same fraction past
// its sample: one pair of weights for the whole run, in a loop the compiler makes vector code
// of.
void PlayAtOwnPitch(const std::int16_t* samples, float frac, float* out, int frames) {
    const float hereWeight = 1.0f - frac;
    for (int i = 0; i < frames; ++i) {
        out[i] =
            static_cast<float>(samples[i]) * hereWeight + static_cast<float>(samples[i + 1]) * frac;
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
    const int written = Resample(scratch, frames);
    gain_.MixInto(scratch, bus, written, 1.0f / AudioClip::kFullScale);
}

int AudioSource::Resample(float* out, int frames) {
    const std::span<const std::int16_t> samples = clip_->Samples();
    const double end = static_cast<double>(samples.size());
    int written = 0;
    while (written < frames) {
        // Frames whose two neighbouring samples surely lie inside the clip (one frame is
        // kept back against rounding) take the fast path; the rest go one at a time.
        const double inside = std::ceil((end - 1.0 - position_) / pitch_) - 1.0;
        const int run = static_cast<int>(std::clamp(inside, 0.0, double(frames - written)));
        InterpolateInside(samples.data(), out + written, run);
        written += run;
        if (written == frames) {
            break;
        }
        out[written++] = InterpolateAtEdge(samples);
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

void AudioSource::InterpolateInside(const std::int16_t* samples, float* out, int frames) {
    // Fixed point, 32 bits of fraction: integer steps and shifts are much cheaper here than
    // turning doubles into indices, and still exact to a billionth of a frame.
    std::uint64_t position = static_cast<std::uint64_t>(position_ * kOne);
    const auto step = static_cast<std::uint64_t>(static_cast<double>(pitch_) * kOne);
    if (step == kUnitStep) {
        const auto frac = static_cast<float>(static_cast<double>(position & 0xFFFFFFFF) / kOne);
        PlayAtOwnPitch(samples + (position >> 32), frac, out, frames);
        position += static_cast<std::uint64_t>(frames) << 32;
    } else {
        for (int i = 0; i < frames; ++i) {
            const auto index = static_cast<std::size_t>(position >> 32);
            out[i] = Between(samples[index], samples[index + 1], FractionSteps(position));
            position += step;
        }
    }
    position_ = static_cast<double>(position) / kOne;
}

float AudioSource::InterpolateAtEdge(std::span<const std::int16_t> samples) const {
    const auto index = static_cast<std::size_t>(position_);
    const auto fractionSteps =
        static_cast<std::int32_t>((position_ - static_cast<double>(index)) * kFractionSteps);
    const std::int16_t wrapSample = loop_ ? samples[0] : 0;
    const std::int16_t next = index + 1 < samples.size() ? samples[index + 1] : wrapSample;
    return Between(samples[index], next, fractionSteps);
}

}  // namespace engine
