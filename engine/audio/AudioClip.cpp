/*
 * Turns float samples into the 16-bit ones a clip keeps, at once or on demand. Deferred and
 * InSlices store only the work; PrepareSlice does it stepwise, and an empty render_ marks the clip
 * as made.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::int16_t Encoded(float sample) {
    // Clamping would let NaN through, and casting it to an integer is undefined.
    if (std::isnan(sample)) {
        return 0;
    }
    // Full scale becomes 32767.5 after rounding, which the cast cuts to 32767, so it still fits.
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * AudioClip::kFullScale;
    // Rounds half away from zero, the same both sides, so a loud sound is not lopsided.
    return static_cast<std::int16_t>(scaled + std::copysign(0.5f, scaled));
}

std::vector<std::int16_t> Encoded(std::span<const float> samples) {
    std::vector<std::int16_t> encoded(samples.size());
    std::transform(samples.begin(), samples.end(), encoded.begin(),
                   [](float sample) { return Encoded(sample); });
    return encoded;
}

}  // namespace

AudioClip::AudioClip(std::span<const float> samples) : samples_(Encoded(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Deferred(Render render) {
    auto clip = std::make_shared<AudioClip>();
    clip->render_ = std::move(render);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::InSlices(std::vector<Slice> slices, Render finish) {
    auto clip = std::make_shared<AudioClip>();
    clip->slices_ = std::move(slices);
    clip->render_ = std::move(finish);
    clip->sliced_ = true;
    return clip;
}

bool AudioClip::PrepareSlice() const {
    if (!render_) {
        return false;
    }
    // With three slices, the fourth call runs the finish and the fifth returns false.
    if (nextSlice_ < slices_.size()) {
        slices_[nextSlice_++]();
        return true;
    }
    Render render = std::move(render_);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    render_ = nullptr;
    slices_.clear();
    samples_ = Encoded(render());
    return true;
}

void AudioClip::Prepare() const {
    while (PrepareSlice()) {
    }
}

}  // namespace engine
