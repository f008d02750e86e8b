#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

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
    playing_ = clip_ && clip_->FrameCount() > 0;
    gain_.Jump();
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0.0;
}

void AudioSource::MixInto(float* bus, float* scratch, int frames) {
    const int written = Resample(scratch, frames);
    gain_.MixInto(scratch, bus, written);
}

int AudioSource::Resample(float* out, int frames) {
    const std::span<const float> samples = clip_->Samples();
    const auto count = samples.size();
    const double end = static_cast<double>(count);
    const float wrapSample = loop_ ? samples[0] : 0.0f;
    const double step = pitch_;
    double position = position_;
    int written = 0;
    while (written < frames) {
        const auto index = static_cast<std::size_t>(position);
        const float frac = static_cast<float>(position - static_cast<double>(index));
        const float here = samples[index];
        const float next = index + 1 < count ? samples[index + 1] : wrapSample;
        out[written++] = here + frac * (next - here);
        position += step;
        if (position >= end) {
            if (!loop_) {
                Stop();
                return written;
            }
            position = std::fmod(position, end);
        }
    }
    position_ = position;
    return written;
}

}  // namespace engine
