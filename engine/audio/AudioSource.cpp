#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/ClipWarmup.h"

namespace engine {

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
    gain_.MixInto(scratch, bus, written);
}

int AudioSource::Resample(float* out, int frames) {
    const std::span<const float> samples = clip_->Samples();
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

void AudioSource::InterpolateInside(const float* samples, float* out, int frames) {
    // Fixed point, 32 bits of fraction: integer steps and shifts are much cheaper here than
    // turning doubles into indices, and still exact to a billionth of a frame.
    constexpr double kOne = 4294967296.0;
    std::uint64_t position = static_cast<std::uint64_t>(position_ * kOne);
    const auto step = static_cast<std::uint64_t>(static_cast<double>(pitch_) * kOne);
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::size_t>(position >> 32);
        const auto frac =
            static_cast<float>(static_cast<std::int32_t>((position >> 8) & 0xFFFFFF)) *
            (1.0f / 16777216.0f);
        out[i] = samples[index] + frac * (samples[index + 1] - samples[index]);
        position += step;
    }
    position_ = static_cast<double>(position) / kOne;
}

float AudioSource::InterpolateAtEdge(std::span<const float> samples) const {
    const auto index = static_cast<std::size_t>(position_);
    const auto frac = static_cast<float>(position_ - static_cast<double>(index));
    const float here = samples[index];
    const float wrapSample = loop_ ? samples[0] : 0.0f;
    const float next = index + 1 < samples.size() ? samples[index + 1] : wrapSample;
    return here + frac * (next - here);
}

}  // namespace engine
