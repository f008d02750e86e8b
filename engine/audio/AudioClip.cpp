#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Deferred(Render render) {
    auto clip = std::make_shared<AudioClip>();
    clip->render_ = std::move(render);
    return clip;
}

void AudioClip::Prepare() const {
    if (render_) {
        Render render = std::move(render_);
        render_ = nullptr;
        samples_ = render();
    }
}

}  // namespace engine
