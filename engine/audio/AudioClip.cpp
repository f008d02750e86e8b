#include "engine/audio/AudioClip.h"

namespace engine {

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
    if (nextSlice_ < slices_.size()) {
        slices_[nextSlice_++]();
        return true;
    }
    Render render = std::move(render_);
    render_ = nullptr;
    slices_.clear();
    samples_ = render();
    return true;
}

void AudioClip::Prepare() const {
    while (PrepareSlice()) {
    }
}

}  // namespace engine
